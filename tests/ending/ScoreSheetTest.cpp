// The score sheet on its own: filled through rules::ScoreSheet as the deal's scoring fills it, then
// opened, scrolled and counted headless. One table of deals, each with what its rows must show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "app/ScreenModules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "progress/ending/SettlementScoreModule.h"
#include "rules/GameController.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

using progress::SettlementScoreModule;
using progress::SheetRow;
using rules::Group;

// The deal state the sheet reads lives in this one shared controller, not in the sheet. It
// outlives each case inside a test, so whatever a case sets here stays until something puts it
// back; FillAndOpen does that between deals.
rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

// One deal in two halves. The fill runs while the sheet is closed and may write to Game() as well
// as to the sheet; the check runs only after the sheet has opened and its totals have stopped
// counting.
struct SheetCase {
    const char* what;
    std::function<void(SettlementScoreModule&)> fill;
    std::function<void(const SettlementScoreModule&)> check;
};

// The mode is held in two places, the shell's constants and the rules' controller. Both are set
// together so that the two can't disagree about which game is played.
void SetMode(platform::GameMode mode) {
    shell::GameConst::GetInstance().gameMode = mode;
    Game().gameMode = mode;
}

// Deals of every kind the sheet shows, each with what its rows must show in English.
const std::vector<SheetCase>& SheetCases() {
    // Built once and shared by the row test and the picture test. The lambdas capture nothing and
    // work only on the sheet passed in and on Game(), so the list can be run again for another
    // fixture.
    static const std::vector<SheetCase> cases = {
        {"Belote, our side took and both sums are equal",
         [](SettlementScoreModule& s) {
             s.UpdateTrump(Group::US, rules::CardSuit::Heart);
             // Our side has 61 + 20 = 81 against 81 + 0. No result is handed in: the sheet finds
             // the tie from these sums and writes it in the column of the taker, US.
             s.UpdateBasicScore(61, 20, 81, 0);
         },
         [](const SettlementScoreModule& s) {
             EXPECT_EQ(s.Shown(SheetRow::Result, Group::US), "Hanging");
             EXPECT_EQ(s.ResultColor(Group::US), SettlementScoreModule::HangingColor);
             EXPECT_EQ(s.Shown(SheetRow::Result, Group::THEM), "");
             EXPECT_EQ(s.Shown(SheetRow::Subtotal, Group::US), "81");
             EXPECT_FALSE(s.RowShown(SheetRow::Contract));
         }},
        {"Belote, their side took and fell: our last trick shows its ten apart",
         [](SettlementScoreModule& s) {
             // The last trick's winner decides which side's points are split. Player 2 counts for
             // US, so the 92 passed below, which already holds the ten, shows as 82+10, while THEM
             // keep a plain 70.
             Game().LastRoundWinner = 2;
             s.UpdateTrump(Group::THEM, rules::CardSuit::Club);
             s.UpdateBasicScore(92, 0, 70, 0);
         },
         [](const SettlementScoreModule& s) {
             EXPECT_EQ(s.Shown(SheetRow::Points, Group::US), "82+10");
             EXPECT_EQ(s.Shown(SheetRow::Points, Group::THEM), "70");
             EXPECT_EQ(s.Shown(SheetRow::Result, Group::THEM), "Down");
             EXPECT_EQ(s.ResultColor(Group::THEM), SettlementScoreModule::FailColor);
             EXPECT_EQ(s.Shown(SheetRow::Trump, Group::THEM), "Clubs");
         }},
        {"Capot by the other side",
         [](SettlementScoreModule& s) {
             Game().LastRoundWinner = 1;
             // Eight tricks won by THEM are recorded before UpdateCapotScore is called. The
             // figures then add up as 162 for the cards and 90 for the capot, 252 for the deal.
             Game().TheirWinRoudNum = 8;
             s.UpdateTrump(Group::THEM, rules::CardSuit::Spade);
             s.UpdateBasicScore(0, 0, 162, 0);
             s.UpdateCapotScore();
             s.UpdateScore(0, 252);
         },
         [](const SettlementScoreModule& s) {
             EXPECT_TRUE(s.RowShown(SheetRow::Capot));
             EXPECT_EQ(s.Shown(SheetRow::Capot, Group::THEM), "90");
             EXPECT_EQ(s.Shown(SheetRow::Capot, Group::US), "0");
             EXPECT_EQ(s.Shown(SheetRow::Deal, Group::THEM), "252");
             EXPECT_EQ(s.Shown(SheetRow::Result, Group::THEM), "Made");
         }},
        {"Coinche, doubled by THEM and redoubled by US",
         [](SettlementScoreModule& s) {
             // FillAndOpen has just set Belote, so this case switches the mode itself, before any
             // score goes in. The next FillAndOpen switches it back.
             SetMode(platform::GameMode::Coinche);
             Game().hasCoinche = true;
             // Player 3 puts the word in the column of THEM, player 2 in that of US.
             Game().hasCoinchePlayerIndex = 3;
             Game().hasSurCoinche = true;
             Game().hasSurCoinchePlayerIndex = 2;
             s.UpdateBidSuitAndScore(Group::US, rules::CardSuit::TA, rules::BidScore::S100);
             s.UpdateBasicScore(120, 0, 42, 0);
             // Here the outcome is handed to the sheet, unlike the Belote cases, where it follows
             // from the points.
             s.UpdateResult_Coinche(Group::US, true);
         },
         [](const SettlementScoreModule& s) {
             EXPECT_TRUE(s.RowShown(SheetRow::Contract));
             EXPECT_EQ(s.Shown(SheetRow::Contract, Group::US), "100");
             EXPECT_TRUE(s.RowShown(SheetRow::Coinche));
             EXPECT_EQ(s.Shown(SheetRow::Coinche, Group::THEM), "Coinche");
             EXPECT_EQ(s.Shown(SheetRow::Coinche, Group::US), "Surcoinche");
             EXPECT_EQ(s.Shown(SheetRow::Result, Group::US), "Made");
             EXPECT_EQ(s.ResultColor(Group::US), SettlementScoreModule::DoneColor);
             EXPECT_EQ(s.Shown(SheetRow::Trump, Group::US), "All Trumps");
         }},
        {"Hanging points released and declarations played",
         [](SettlementScoreModule& s) {
             Game().Is_DeClaration = true;
             s.UpdateTrump(Group::US, rules::CardSuit::Diamond);
             s.UpdateBasicScore(100, 0, 62, 0);
             s.UpdateDeclarationScore(20, 0);
             s.UpdateHungScore(Group::US, 81);
         },
         [](const SettlementScoreModule& s) {
             EXPECT_TRUE(s.RowShown(SheetRow::Declaration));
             EXPECT_EQ(s.Shown(SheetRow::Declaration, Group::US), "20");
             EXPECT_TRUE(s.RowShown(SheetRow::Hung));
             EXPECT_EQ(s.Shown(SheetRow::Hung, Group::US), "81");
             // These two rows were shown by the cases just before, so the checks also prove that
             // the reset between deals clears them.
             EXPECT_FALSE(s.RowShown(SheetRow::Capot));
             EXPECT_FALSE(s.RowShown(SheetRow::Coinche));
         }},
    };
    return cases;
}

class ScoreSheet : public testing_support::HeadlessApp {
protected:
    // The window size is set before the base SetUp, which starts the app. The language has its
    // value by then too: derived fixtures choose it in their constructors, and GoogleTest
    // constructs a fixture before calling SetUp.
    void SetUp() override {
        windowWidth = 1280;
        windowHeight = 720;
        HeadlessApp::SetUp();
        app::ConnectGameServices({language, false});
        app::RegisterScreenModules();
        // Preloading creates the sheet without a test having opened it, so it can be found and
        // filled while still closed.
        ui::UIManager::GetInstance().PreLoadModule(SettlementScoreModule::ModuleName, ui::CanvasType::GameCanvas);
        sheet = dynamic_cast<SettlementScoreModule*>(
            ui::UIManager::GetInstance().FindModule(SettlementScoreModule::ModuleName));
        ASSERT_NE(sheet, nullptr);
        Game().targetScore = 501;
    }

    // Opens the sheet and steps frames until its totals have counted up.
    void OpenAndCount() {
        ui::UIManager::GetInstance().OpenModule(SettlementScoreModule::ModuleName);
        // At most 600 frames of 1/60 s, ten seconds of game time, so a count that never ends fails
        // the assertion below instead of hanging the run.
        for (int frame = 0; frame < 600 && sheet->Counting(); ++frame) backend->Step(1.0 / 60);
        ASSERT_FALSE(sheet->Counting());
    }

    // A fresh deal filled as the case says, then the sheet opened and counted.
    void FillAndOpen(const SheetCase& c) {
        // The order matters: mode, controller and sheet are reset first, then the case fills them,
        // then the sheet opens. A reset after the fill would wipe out what the case had set.
        SetMode(platform::GameMode::Belote);
        Game().ReinitializeData_nextGame();
        Game().Is_DeClaration = false;
        Game().LastRoundWinner = 0;
        sheet->ResetScore();
        c.fill(*sheet);
        OpenAndCount();
    }

    // Found through the UI manager in SetUp and not owned here; null until then.
    SettlementScoreModule* sheet = nullptr;
    std::string language = "en";
};

class ArabicScoreSheet : public ScoreSheet {
protected:
    ArabicScoreSheet() { language = "ar"; }
};

TEST_F(ScoreSheet, EveryRowShowsWhatTheDealsScoringGave) {
    for (const SheetCase& c : SheetCases()) {
        SCOPED_TRACE(c.what);
        FillAndOpen(c);
        c.check(*sheet);
        // Closed again so that the next case opens it afresh.
        sheet->GetElement().SetActive(false);
    }
}

// With BELOTE_SHOTS_OUT naming a folder, every kind of deal's sheet is drawn there, in English, in
// Arabic and in German, whose words run longest.
class ScoreSheetPictures : public ScoreSheet, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is already available in the constructor, and the assignment replaces the
    // base's default before SetUp reads it.
    ScoreSheetPictures() { language = GetParam(); }
};

TEST_P(ScoreSheetPictures, EveryKindOfDeal) {
    const char* folder = std::getenv("BELOTE_SHOTS_OUT");
    if (!folder) GTEST_SKIP() << "BELOTE_SHOTS_OUT is not set";
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const SheetCase& c : SheetCases()) {
        FillAndOpen(c);
        // The draw list comes from the latest step, so once drawing is on, one more frame is
        // needed before the picture can be saved.
        backend->SetDrawing(true);
        backend->Step();
        const auto file = std::filesystem::path(folder) / (language + "_sheet_" + std::to_string(++number) + ".png");
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file))
            << c.what;
        sheet->GetElement().SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreSheetPictures, testing::Values("en", "ar", "de"));

TEST_F(ScoreSheet, TotalsCountOnFromTheLastDealAndStartAgainInANewGame) {
    // Above every total used here, so no deal in this test ends the game.
    Game().targetScore = 1001;
    sheet->UpdateTotalScore(300, 200);
    OpenAndCount();
    sheet->GetElement().SetActive(false);

    sheet->UpdateTotalScore(320, 450);
    ui::UIManager::GetInstance().OpenModule(SettlementScoreModule::ModuleName);
    // No frame has been stepped since opening, so the text is still the count's first value.
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::US), "300");  // where the count begins
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::THEM), "200");
    OpenAndCount();
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::THEM), "450");
    sheet->GetElement().SetActive(false);

    // A new game's first deal: lower totals, so both start from 0.
    sheet->UpdateTotalScore(20, 142);
    // 20 is below 300 and 142 below 450.
    ui::UIManager::GetInstance().OpenModule(SettlementScoreModule::ModuleName);
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::US), "0");
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::THEM), "0");
}

// The winner's badge, grown to its size, hangs under the totals' row, inside the rows' width and nearer
// the winner's total than the other: it covers no score.
void ExpectBadgeHangsUnder(const platform::Element& sheetRoot, const std::string& winnerTotal) {
    const platform::LayoutRect badge = sheetRoot.FindDescendant("WinImage#")->WorldBounds();
    const platform::LayoutRect row = sheetRoot.FindDescendant("Row11#")->WorldBounds();
    // World y grows upwards: the badge's top edge must not rise above the row's bottom edge, give
    // or take half a unit.
    EXPECT_LE(badge.Max().y, row.y + 0.5f);
    EXPECT_GE(badge.x, row.x - 0.5f);
    EXPECT_LE(badge.Max().x, row.Max().x + 0.5f);
    const float middle = badge.Center().x;
    const float winner = sheetRoot.FindDescendant(winnerTotal)->WorldPosition().x;
    const float loser = sheetRoot.FindDescendant(winnerTotal == "Us11#" ? "Them11#" : "Us11#")->WorldPosition().x;
    EXPECT_LT(std::abs(middle - winner), std::abs(middle - loser));
}

TEST_F(ScoreSheet, AtTheTargetNoContinueAndTheBadgeGoesUnderTheGreaterTotalOrToThemOnATie) {
    struct Case {
        int us, them;
        bool underUs;
    };
    for (const Case& c : {Case{520, 300, true}, Case{480, 510, false}, Case{510, 510, false}}) {
        SCOPED_TRACE(std::to_string(c.us) + " to " + std::to_string(c.them));
        sheet->ResetScore();
        // The previous pass ends with this flag true, so it is cleared for the check at the end of
        // the loop to mean anything.
        Game().GameEnd = false;
        // The controller and the sheet each get the totals: the sheet's call alone isn't relied on
        // to fill the controller's fields.
        Game().UsTotalScore = c.us;
        Game().TheirTotalScore = c.them;
        sheet->UpdateTotalScore(c.us, c.them);
        OpenAndCount();
        EXPECT_FALSE(sheet->FindWidget("ContinueBtn#")->GetElement().ActiveSelf());
        EXPECT_TRUE(sheet->BadgeShown());
        EXPECT_EQ(sheet->BadgeUnderUs(), c.underUs);
        // Half a second of frames, so that the bounds measured next are those of the full-sized
        // badge.
        for (int frame = 0; frame < 30; ++frame) backend->Step(1.0 / 60);  // grown
        ExpectBadgeHangsUnder(sheet->GetElement(), c.underUs ? "Us11#" : "Them11#");
        // The sheet then closes by itself into game over.
        for (int frame = 0; frame < 600 && sheet->GetElement().ActiveSelf(); ++frame) backend->Step(1.0 / 60);
        EXPECT_FALSE(sheet->GetElement().ActiveSelf());
        EXPECT_TRUE(Game().GameEnd);
        EXPECT_EQ(Game().winner, c.underUs ? Group::US : Group::THEM);
    }
}

}  // namespace

namespace {

// Arabic writes every number of the sheet in Arabic-Indic digits, like the table's scores, also while
// the totals count up.
TEST_F(ArabicScoreSheet, NumbersAreWrittenInArabicIndicDigits) {
    Game().LastRoundWinner = 1;
    sheet->UpdateTrump(Group::US, rules::CardSuit::Heart);
    sheet->UpdateBasicScore(61, 20, 81, 0);
    sheet->UpdateTotalScore(120, 45);
    ui::UIManager::GetInstance().OpenModule(SettlementScoreModule::ModuleName);
    // Half a second into the opened sheet, before OpenAndCount runs the count to its end.
    backend->StepFrames(30, 1.0 / 60);
    const std::string counting = sheet->Shown(SheetRow::Total, Group::US);
    // In UTF-8 every byte of an Arabic-Indic digit is above the ASCII range, so a match here could
    // only be a real Western digit.
    EXPECT_EQ(counting.find_first_of("0123456789"), std::string::npos) << counting;
    OpenAndCount();
    // 61 + 20, written with the tens digit first in memory.
    EXPECT_EQ(sheet->Shown(SheetRow::Subtotal, Group::US), "\u0668\u0661");     // 81
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::US), "\u0661\u0662\u0660");  // 120
    EXPECT_EQ(sheet->Shown(SheetRow::Total, Group::THEM), "\u0664\u0665");      // 45
}

}  // namespace
