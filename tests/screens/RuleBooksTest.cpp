// Both rule books as a player meets them: opened by name, paged with the page buttons, next and
// previous, and by dragging the page strip, closed with the back key, in English and Arabic. With
// BELOTE_SHOTS_OUT naming a folder, every page of both books is saved as a picture in English,
// French, Arabic and German.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/GameServices.h"
#include "app/StartScreens.h"
#include "flow/game/AutoPlayer.h"
#include "flow/game/GameFSM.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LanguageType.h"
#include "shell/screens/rules/CoincheRulesModule.h"
#include "shell/screens/rules/RulesModule.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"
#include "tests/support/HeadlessApp.h"

namespace {

using shell::RuleBook;

// Opens a rule book through the UIManager and checks it through its paging state, its widgets and
// the strip. Open must come first: it sets module, which Shown reads, and it waits for the strip
// to rest.
class RuleBooks : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();  // a 1920 x 1080 window: canvas units are window pixels
        app::ConnectGameServices({language, false});
    }

    // Opens the book by name as the game does and lets its opening settle.
    RuleBook& Open(const char* name) {
        ui::UIManager::GetInstance().LoadModule(name, ui::CanvasType::UICanvas);
        module = ui::UIManager::GetInstance().FindModule(name);
        EXPECT_NE(module, nullptr) << name;
        RuleBook* book = nullptr;
        // Both module classes keep their RuleBook in a member called book; the cast that succeeds
        // tells which of the two was loaded.
        if (auto* belote = dynamic_cast<shell::RulesModule*>(module)) book = &belote->book;
        if (auto* coinche = dynamic_cast<shell::CoincheRulesModule*>(module)) book = &coinche->book;
        Settle(*book);
        return *book;
    }

    void Settle(RuleBook& book) {
        // A tap sets a target that the strip reaches over several frames. The wait is bounded, so
        // a strip that never rests fails the test, and one more frame runs after isMove drops so
        // that the checks see a settled frame.
        EXPECT_TRUE(backend->StepUntil([&] { return !book.paging.isMove; }, 3)) << "the strip never came to rest";
        backend->Step();
    }

    // A drag of the strip by a share of a page: forward (towards later pages) is leftwards.
    void DragStrip(float pageShare) {
        const float width = platform::CurrentScene().UICanvasRoot().Size().x;
        // On the 1920 wide canvas a share of 0.15 is 288 units, a drag from x 1300 to 1012; a
        // negative share goes right, back to an earlier page.
        backend->DragCanvas({1300, 600}, {1300 - pageShare * width, 600});
    }

    const std::string& Shown(const char* widget) const { return module->FindWidget(widget)->Text()->GetText(); }

    ui::UIModuleBase* module = nullptr;
    std::string language = "en";
};

TEST_F(RuleBooks, ADragSnapsOnOnlyPastATenthOfAPage) {
    struct Case {
        const char* book;
        int from;
        float drag;  // share of a page, positive forward
        int to;
    };
    // A drag of 0.15 of a page turns it and 0.05 springs back, in both directions. Back from page
    // 0 and on from page 3 there is nothing to turn to, so even 0.3 and 0.4 return, and 0.6 still
    // turns a single page.
    const Case cases[] = {
        {"RulesModule", 1, 0.15f, 2},        {"RulesModule", 1, 0.05f, 1},        {"RulesModule", 2, -0.15f, 1},
        {"RulesModule", 2, -0.05f, 2},       {"RulesModule", 0, -0.3f, 0},        {"RulesModule", 3, 0.4f, 3},
        {"CoincheRulesModule", 0, 0.15f, 1}, {"CoincheRulesModule", 2, -0.6f, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.book << " from page " << row.from << " dragged " << row.drag);
        RuleBook& book = Open(row.book);
        // Buttons are numbered from 1 and pages from 0, so page 2 is reached by Page3Btn#.
        ASSERT_TRUE(backend->TapNamed(fmt::format("Page{}Btn#", row.from + 1)));
        Settle(book);
        ASSERT_EQ(book.paging.curPage, row.from);
        ASSERT_NEAR(book.ScrollValue(), row.from * book.paging.nodeValue, 1e-6);

        DragStrip(row.drag);
        Settle(book);
        EXPECT_EQ(book.paging.curPage, row.to);
        // Compared for equality, not nearness: the spring has to end on the page's value itself.
        // With four pages nodeValue is 1/3, with three it is 1/2.
        EXPECT_EQ(book.ScrollValue(), row.to * book.paging.nodeValue) << "settled exactly on the page";
        EXPECT_NEAR(book.Parts().strip->HorizontalProgress(), book.ScrollValue(), 1e-5) << "the strip shows it";
        EXPECT_TRUE(book.Parts().toggles[row.to]->IsOn());
        backend->BackKey();
        backend->StepFrames(60);
    }
}

TEST_F(RuleBooks, NextAndPreviousStopAtTheEndsAndReopeningStartsAtTheFirstPage) {
    RuleBook& book = Open("RulesModule");
    platform::Button* next = book.Parts().nextBtn;
    platform::Button* previous = book.Parts().preBtn;
    EXPECT_FALSE(previous->Interactable());
    EXPECT_TRUE(next->Interactable());
    // The taps do not wait for the strip to rest: page number and toggle must be right as soon as
    // each tap returns.
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(backend->TapNamed("NextBtn#"));
        EXPECT_EQ(book.paging.curPage, page);
        EXPECT_TRUE(book.Parts().toggles[page]->IsOn());
    }
    Settle(book);
    EXPECT_FALSE(next->Interactable());
    EXPECT_TRUE(previous->Interactable());
    EXPECT_EQ(book.ScrollValue(), 1);
    // The tap's result is not asserted, since the button is disabled by now; what counts is that
    // page and target stay put.
    backend->TapNamed("NextBtn#");
    EXPECT_EQ(book.paging.curPage, 3) << "nothing past the last page";
    EXPECT_EQ(book.paging.targetValue, 1);

    ASSERT_TRUE(backend->TapNamed("PreBtn#"));
    Settle(book);
    EXPECT_EQ(book.paging.curPage, 2);
    EXPECT_NEAR(book.ScrollValue(), 2 * book.paging.nodeValue, 1e-6);

    // The back key closes the book; opened again it is at its first page.
    ui::UIViewController* backStack = ui::UIViewController::GetInstance();
    ASSERT_EQ(backStack->StackSize(), 1u);
    backend->BackKey();
    backend->StepFrames(60);
    EXPECT_EQ(backStack->StackSize(), 0u);
    // Closing hides the module but keeps it, which is why the next Open gives the same RuleBook.
    // It was left at page 2, so page 0 and the toggles below show that opening resets it.
    EXPECT_FALSE(module->GetElement().ActiveInHierarchy());
    RuleBook& again = Open("RulesModule");
    EXPECT_EQ(&again, &book) << "the same book, made once";
    EXPECT_EQ(book.paging.curPage, 0);
    EXPECT_EQ(book.ScrollValue(), 0);
    EXPECT_TRUE(book.Parts().toggles[0]->IsOn());
    EXPECT_FALSE(book.Parts().toggles[2]->IsOn());
}

TEST_F(RuleBooks, APageButtonMovesByAsManyPagesAsItLiesAway) {
    RuleBook& book = Open("CoincheRulesModule");
    ASSERT_TRUE(backend->TapNamed("Page3Btn#"));
    // The target goes straight from 0 to 1, two pages of 0.5 each, without a stop at the page
    // between.
    EXPECT_EQ(book.paging.targetValue, 1);
    Settle(book);
    EXPECT_EQ(book.ScrollValue(), 1);
    ASSERT_TRUE(backend->TapNamed("Page2Btn#"));
    Settle(book);
    EXPECT_EQ(book.paging.curPage, 1);
    EXPECT_EQ(book.ScrollValue(), 0.5f);
}

TEST_F(RuleBooks, PointLabelsReadNumberThenWord) {
    Open("RulesModule");
    EXPECT_EQ(Shown("Trump20Points#"), "20 points");
    EXPECT_EQ(Shown("NoTrump2Points#"), "2 points");
    EXPECT_TRUE(module->FindWidget("PointCards0#")->RectTrans().ActiveSelf());
    Open("CoincheRulesModule");
    // The Coinche numbers carry no space of their own: one is put before the word.
    EXPECT_EQ(Shown("Trump14Points#"), "14 points");
    EXPECT_EQ(Shown("NoTrump19Points#"), " 19 points");
    EXPECT_EQ(module->FindWidget("RuleText1#")->Text()->Alignment(), platform::TextAlignment::UpperLeft);

    // The language changed with the book open: its labels and layout follow at once.
    shell::LanguageService& texts = shell::LanguageService::GetInstance();
    // No frame is stepped between this call and the checks, so the open book has to relabel and
    // realign inside the call itself. The word is looked up after the change, which makes it the
    // Arabic one.
    texts.SetCurrentLanguage(shell::AR);
    EXPECT_EQ(Shown("Trump14Points#"), texts.GetStringByKey("Points", "?") + " 14");
    EXPECT_EQ(module->FindWidget("RuleText1#")->Text()->Alignment(), platform::TextAlignment::UpperRight);
}

class ArabicRuleBooks : public RuleBooks {
protected:
    void SetUp() override {
        // Set before the base SetUp, which hands it to the game services.
        language = "ar";
        RuleBooks::SetUp();
    }
};

TEST_F(ArabicRuleBooks, LabelsReadWordFirstTextsHugTheRightAndCardPicturesGo) {
    shell::LanguageService& texts = shell::LanguageService::GetInstance();
    const std::string points = texts.GetStringByKey("Points", "?"), point = texts.GetStringByKey("Point", "?");
    for (const char* name : {"RulesModule", "CoincheRulesModule"}) {
        SCOPED_TRACE(name);
        RuleBook& book = Open(name);
        const bool coinche = std::string(name) == "CoincheRulesModule";
        EXPECT_EQ(Shown(coinche ? "Trump14Points#" : "Trump20Points#"), points + (coinche ? " 14" : " 20"));
        // Zero takes the singular word, the other values checked here the plural.
        EXPECT_EQ(Shown("Trump0Points#"), point + " 0");
        EXPECT_EQ(Shown(coinche ? "NoTrump19Points#" : "NoTrump11Points#"), points + (coinche ? " 19" : " 11"));
        for (platform::Text* text : book.Parts().RuleText)
            EXPECT_EQ(text->Alignment(), platform::TextAlignment::UpperRight);
        for (platform::Element* cards : book.Parts().RulePointImage) EXPECT_FALSE(cards->ActiveSelf());
    }
}

TEST_F(RuleBooks, AScreenWiderThanSixteenByNineWidensThePages) {
    RuleBook& book = Open("RulesModule");
    platform::Element& root = module->GetElement();
    // With both anchors at the centre the size delta is the size itself, so the root becomes 2340
    // wide. AdapteScreen is then called by hand, because the root changed after the book had
    // opened.
    root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.SetSizeDelta({2340, 1080});  // a 19.5:9 phone
    book.AdapteScreen(root);
    for (platform::Element* page : book.Parts().pages) EXPECT_NEAR(page->Size().x, 2340, 1e-2);
    backend->Step();
    ASSERT_TRUE(backend->TapNamed("NextBtn#"));
    Settle(book);
    // The strip, as wide as the screen, shows the second page exactly.
    EXPECT_NEAR(book.Parts().strip->Content()->AnchoredPosition().x, -2340, 0.5);

    // This module has its own root, which was not widened, so its pages keep the ordinary width.
    RuleBook& narrow = Open("CoincheRulesModule");
    for (platform::Element* page : narrow.Parts().pages) EXPECT_NEAR(page->Size().x, 1920, 1e-2) << "16:9 stays";
}

TEST(RuleBookSpring, ASpringRunsToThePageWithoutOvershootAndKeepsItsVelocity) {
    // Runs the paging alone, without a module or a strip, for four pages. moveSpeed holds the
    // spring's velocity between steps: 0.5 is its starting value, not a constant.
    shell::RuleBookPaging paging(4);
    EXPECT_EQ(paging.moveSpeed, 0.5f);
    EXPECT_EQ(paging.smoothTime, 0.1f);
    paging.Next();
    float value = 0, last = 0;
    int frames = 0;
    // The cap of 600 frames, ten seconds at 1/60, ends the loop if the spring never rests.
    while (paging.isMove && frames < 600) {
        value = paging.Step(value, 1.0f / 60);
        EXPECT_GE(value, last);
        EXPECT_LE(value, paging.targetValue);
        last = value;
        ++frames;
    }
    EXPECT_FALSE(paging.isMove);
    EXPECT_EQ(value, paging.nodeValue);
    EXPECT_LT(frames, 120) << "a page turns within two seconds";
    // Halfway through a turn the speed carries into the next one.
    paging.Next();
    value = paging.Step(value, 1.0f / 60);
    const float speed = paging.moveSpeed;
    EXPECT_GT(speed, 0);
    // The target moves on by a page while the turn is still under way. The next step has to build
    // on the stored velocity, so it ends faster than the one before.
    paging.Next();
    paging.Step(value, 1.0f / 60);
    EXPECT_GT(paging.moveSpeed, speed);
    EXPECT_EQ(paging.Released(1.5f), std::nullopt) << "off the strip: nothing";
}

// Pictures of every page of both books in the languages a player most often reads and the longest.
TEST_F(RuleBooks, PicturesOfEveryPage) {
    const char* folder = std::getenv("BELOTE_SHOTS_OUT");
    if (!folder) GTEST_SKIP() << "BELOTE_SHOTS_OUT names no folder";
    // The SDL text measurer goes in before any book is opened here, and drawing is switched on so
    // that LastDrawList has a frame to save.
    platform::Engine::GetInstance().SetMeasurer(std::make_unique<platform::SdlTextMeasurer>());
    backend->SetDrawing(true);
    std::filesystem::create_directories(folder);
    // The number selects the language in LanguageService; the code is used in the file name alone,
    // as in en_RulesModule_1.png. Four pages and three pages in four languages make 28 pictures.
    const std::pair<const char*, int> languages[] = {{"en", 0}, {"fr", 1}, {"ar", 2}, {"de", 6}};
    for (const auto& [code, value] : languages) {
        shell::LanguageService::GetInstance().SetCurrentLanguage(value);
        for (const char* name : {"RulesModule", "CoincheRulesModule"}) {
            RuleBook& book = Open(name);
            for (int page = 0; page < book.paging.PageCount(); ++page) {
                backend->TapNamed(fmt::format("Page{}Btn#", page + 1));
                Settle(book);
                backend->StepFrames(30);
                const auto file = std::filesystem::path(folder) / fmt::format("{}_{}_{}.png", code, name, page + 1);
                EXPECT_TRUE(
                    platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file));
            }
            backend->BackKey();
            backend->StepFrames(60);
        }
    }
}

}  // namespace

namespace {

// The first start's road to the Belote book: the hall, its welcome question, "No".
TEST_F(RuleBooks, TheWelcomesNoOpensTheBeloteBookAndTheBackKeyClosesIt) {
    // The test builds the game's state machine itself, because this road starts at the hall and
    // not at a book opened by name.
    auto* game = platform::CurrentScene().SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
    app::ConnectStartScreens(*game, true);
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // A module that is not loaded counts as not shown, so the waits below can poll before the hall
    // exists.
    const auto shown = [&](const char* name) {
        ui::UIModuleBase* found = modules.FindModule(name);
        return found && found->GetElement().ActiveInHierarchy();
    };
    ASSERT_TRUE(backend->StepUntil([&] { return shown("HallModule"); }, 10));
    // The button may not be there as soon as the hall is, so it is polled until it offers a point
    // to touch, and the tap goes to that point.
    ASSERT_TRUE(backend->StepUntil([&] { return flow::AutoPlayer::TouchPoint("NoBtn#").has_value(); }, 3));
    backend->TapCanvas(*flow::AutoPlayer::TouchPoint("NoBtn#"));
    backend->StepFrames(120);  // the welcome's close has ended
    ASSERT_TRUE(shown("RulesModule"));
    EXPECT_FALSE(shown("WelcomeModule"));
    ASSERT_TRUE(backend->TapNamed("NextBtn#")) << "the book is in front, ready to use";

    backend->BackKey();
    backend->StepFrames(60);
    EXPECT_FALSE(shown("RulesModule"));
    EXPECT_TRUE(shown("HallModule"));
    EXPECT_EQ(ui::UIViewController::GetInstance()->StackSize(), 1u) << "the hall alone";
}

}  // namespace
