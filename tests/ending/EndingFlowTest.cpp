// Whole games headless, both modes, played only through taps on named elements: every deal's score
// sheet against the deal's scoring, the award in the rank file even when its effect is skipped, the
// winner's badge and game over, replay, then home to the hall; the analytics of the ends of deals
// and games, the first-run steps once each. With BELOTE_SHOTS_OUT naming a folder, the screens are
// saved as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameEndings.h"
#include "app/StartScreens.h"
#include "flow/game/AutoPlayer.h"
#include "flow/table/GameModule_Belote.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "platform/time/MainLoop.h"
#include "progress/animations/ParticleManager.h"
#include "progress/ending/BeloteFinishGameManger.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/GetExpSmall.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/rank/BeloteRankManager.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/localization/TextComposition.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/ui/UIManager.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

using progress::SettlementScoreModule;
using progress::SheetRow;
using rules::Group;

struct Case {
    platform::GameMode mode;
    const char* language;
    std::uint64_t seed;
};

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

class EndingFlow : public TableFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        language = GetParam().language;
        TableFixture::SetUp();
        platform::AnalyticsSink::SetFileEnabled(true);
        platform::Preferences().SetInt("HasRateApp_Key", 1);  // the rating prompt has tests of its own
        shell::GameData::isFirstIn() = true;
        progress::PlayerRank::RankLoad();
        progress::PlayerStatsInfo::LoadData();
        app::ConnectGameEndings(*game, true);
        // The table's bar reads the rank, as in the app.
        flow::GameModule_Belote::SetExperienceSource([] {
            const progress::ExpBarValues bar = progress::PlayerRank::ExpBar();
            return flow::ExperienceView{progress::PlayerRank::GetInstance().lelvel, bar.gained, bar.span};
        });
        game->screens.dealSettled = [this](const rules::SettlementResult& result) { settled.push_back(result); };
    }

    SettlementScoreModule& Sheet() const {
        return *dynamic_cast<SettlementScoreModule*>(
            ui::UIManager::GetInstance().FindModule(SettlementScoreModule::ModuleName));
    }
    progress::GameOverModule* Over() const {
        return dynamic_cast<progress::GameOverModule*>(
            ui::UIManager::GetInstance().FindModule(progress::GameOverModule::ModuleName));
    }
    bool OverShown() const { return Over() && Over()->GetElement().ActiveSelf(); }
    bool SheetSettled() const { return Sheet().IsOpen() && !Sheet().Counting(); }

    bool Tap(const std::string& name) {
        const auto at = flow::AutoPlayer::TouchPoint(name);
        if (!at) return false;
        backend->TapCanvas(*at);
        return true;
    }

    void Shot(const std::string& what) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        backend->SetDrawing(true);
        backend->Step();
        std::filesystem::create_directories(folder);
        const auto file =
            std::filesystem::path(folder) /
            (std::string(language) + "_" + (GetParam().mode == platform::GameMode::Coinche ? "coinche" : "belote") +
             "_" + what + ".png");
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file));
    }

    // The sheet shows what the deal's scoring gave.
    void CheckSheet(const rules::SettlementResult& result) {
        const SettlementScoreModule& sheet = Sheet();
        for (Group side : {Group::US, Group::THEM}) {
            SCOPED_TRACE(side == Group::US ? "US" : "THEM");
            // In the current language's digits.
            EXPECT_EQ(sheet.Shown(SheetRow::Deal, side),
                      shell::ComposeForCurrentLanguage({std::to_string(result.credit[rules::At(side)])}));
            EXPECT_EQ(sheet.Shown(SheetRow::Total, side),
                      shell::ComposeForCurrentLanguage({std::to_string(Game().TotalScoreOf(side))}));
        }
        const bool coinche = GetParam().mode == platform::GameMode::Coinche;
        EXPECT_EQ(sheet.RowShown(SheetRow::Contract), coinche);
        EXPECT_EQ(sheet.RowShown(SheetRow::Capot), result.capot);
        const Group taker = sheet.UsTrumpValue != rules::CardSuit::Default ? Group::US : Group::THEM;
        const std::string word = sheet.Shown(SheetRow::Result, taker);
        const char* expected = result.outcome == rules::ContractOutcome::Made     ? "Made"
                               : result.outcome == rules::ContractOutcome::Failed ? "Down"
                                                                                  : "Hanging";
        if (std::string(language) == "en") {
            EXPECT_EQ(word, expected);
        }
        EXPECT_TRUE(sheet.Shown(SheetRow::Result, taker == Group::US ? Group::THEM : Group::US).empty());
    }

    void RunFor(double gameSeconds) {
        RunUntil([] { return false; }, gameSeconds);
    }
    double Now() const { return platform::MainLoop().Clock().GameTime(); }
    progress::GetExpSmall* Award() const {
        platform::Element* effect = platform::CurrentScene().GameCanvasRoot().FindDescendant("ExpLight10");
        return effect ? effect->GetComponent<progress::GetExpSmall>() : nullptr;
    }
    std::string LevelUpShown() const {
        platform::Element* text = platform::CurrentScene().GameCanvasRoot().FindDescendant("LvlText#");
        return text && text->GetComponent<platform::Text>() ? text->GetComponent<platform::Text>()->GetText() : "";
    }
    // The award must already be in the rank file, whatever the presentation shows.
    void ExpectRankFileHolds(int level, int exp) {
        progress::PlayerRank::RankLoad();
        EXPECT_EQ(progress::PlayerRank::GetInstance().lelvel, level);
        EXPECT_EQ(progress::PlayerRank::GetInstance().nowExp, exp);
    }
    void ExpectLevelUpText(int oldLevel, int newLevel) {
        const std::string shown = LevelUpShown();
        if (std::string(language) == "en") {
            EXPECT_EQ(shown, "Lv. " + std::to_string(oldLevel) + " \u2192 Lv. " + std::to_string(newLevel));
            return;
        }
        // Arabic reads right to left: the new level is leftmost, the arrow points at it, digits Arabic-Indic.
        const auto digit = [](int d) { return std::string("\u0660").replace(1, 1, 1, static_cast<char>(0xA0 + d)); };
        if (newLevel >= 10) return;
        EXPECT_EQ(shown.rfind(digit(newLevel), 0), 0u) << shown;
        EXPECT_NE(shown.find(" \u2190 " + digit(oldLevel)), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Lv"), std::string::npos) << shown;
    }

    // The end-game particles are drawn over the dimmed table and under the result panel.
    void ExpectEffectUnderPanel(std::string_view effect) {
        backend->SetDrawing(true);
        backend->Step();
        const std::vector<platform::DrawCommand>& drawn = backend->LastDrawList().commands;
        std::ptrdiff_t firstParticle = -1, lastParticle = -1, mask = -1, panel = -1;
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(drawn.size()); ++i) {
            if (drawn[i].elementName == effect) {
                if (firstParticle < 0) firstParticle = i;
                lastParticle = i;
            }
            if (drawn[i].elementName == "OverMask#") mask = i;
            if (drawn[i].elementName == "OverPanel#" && panel < 0) panel = i;
        }
        ASSERT_GE(firstParticle, 0) << effect << " draws nothing";
        EXPECT_GT(firstParticle, mask) << effect << " is dimmed by the mask";
        EXPECT_LT(lastParticle, panel) << effect << " is drawn over the result panel";
    }

    // Plays deals through the sheet's continue until game over; returns the deals played. With
    // skipPresentation, the first deal's banner, award and level-up are tapped away.
    int PlayToGameOver(bool skipPresentation) {
        int deals = 0;
        bool skipped = !skipPresentation;
        bool skipLevelUp = skipPresentation;
        bool awardTimed = skipPresentation;
        int streak = Game().LoseStreaksNum;
        for (;;) {
            const int levelBefore = progress::PlayerRank::GetInstance().lelvel;
            const std::size_t before = settled.size();
            if (!RunUntil([&] { return settled.size() > before; }, 900)) {
                ADD_FAILURE() << "no deal settled in state " << game->stateName;
                return deals;
            }
            ++deals;
            auto* ending = progress::BeloteFinishGameManger::instance;
            const int level = progress::PlayerRank::GetInstance().lelvel;
            const int exp = progress::PlayerRank::GetInstance().nowExp;
            EXPECT_GT(ending->LastAward(), 0);
            if (!skipped) {
                // The banner drops in with the stars behind it; once settled, a tap goes straight to
                // the experience effect, on the next frame.
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() == "RoundComplete"; }, 2));
                EXPECT_TRUE(progress::ParticleManager::GetInstance()->RoundCompleteEffectOn());
                RunFor(0.8);
                Shot("1_round_complete");
                EXPECT_EQ(ending->Showing(), "RoundComplete");
                EXPECT_TRUE(Tap("SkipCatcher#"));
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() == "ExpLight10"; }, 0.05));
                RunFor(1);
                EXPECT_TRUE(Award() && Award()->LightsFlying() > 0);
                Shot("2_award");
                // A tap on the award ends it at once; nothing of the award is lost.
                EXPECT_TRUE(Tap("SkipCatcher#"));
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() != "ExpLight10"; }, 0.05));
                EXPECT_EQ(Award(), nullptr);
                ExpectRankFileHolds(level, exp);
                skipped = true;
            } else if (!awardTimed) {
                // Untouched, the banner drops, bounces and settles (0.6 s), holds 2.4 s and fades in
                // 0.33 s; the award lasts until its fifth light has reached the badge and rested.
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() == "RoundComplete"; }, 2));
                double started = Now();
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() == "ExpLight10"; }, 5));
                EXPECT_NEAR(Now() - started, 3.33, 0.1);
                started = Now();
                EXPECT_TRUE(RunUntil([&] { return ending->Showing() != "ExpLight10"; }, 5));
                EXPECT_NEAR(Now() - started, 2.4, 0.1);
                awardTimed = true;
            }
            // A new level shows its banner before the sheet.
            const bool leveled = RunUntil([&] { return ending->Showing() == "LVLup" || SheetSettled(); }, 30) &&
                                 ending->Showing() == "LVLup";
            EXPECT_EQ(leveled, level > levelBefore);
            if (leveled) {
                ExpectLevelUpText(levelBefore, level);
                RunFor(0.6);
                if (!levelUpShot) {
                    Shot("2_level_up");
                    levelUpShot = true;
                }
                if (skipLevelUp) {
                    // Settled by now: a tap ends it, and the sheet follows half a second later.
                    EXPECT_TRUE(Tap("Dim#"));
                    EXPECT_TRUE(RunUntil([&] { return ending->Showing().empty(); }, 0.05));
                    EXPECT_TRUE(RunUntil([&] { return Sheet().IsOpen(); }, 0.6));
                    EXPECT_FALSE(progress::BeloteRankManager::GetInstance().lvlupNeedPlay);
                    ExpectRankFileHolds(level, exp);
                    skipLevelUp = false;
                }
            }
            if (!RunUntil([&] { return SheetSettled(); }, 30)) {
                ADD_FAILURE() << "the score sheet never settled";
                return deals;
            }
            CheckSheet(settled.back());
            EXPECT_FALSE(progress::ParticleManager::GetInstance()->RoundCompleteEffectOn());
            // Skipped or not, the table's bar ends showing the award.
            if (std::string(language) == "en") {
                const progress::ExpBarValues bar = progress::PlayerRank::ExpBar();
                platform::Element* percent = Table().GetElement().FindDescendant("Percent#");
                EXPECT_EQ(percent->GetComponent<platform::Text>()->GetText(),
                          std::to_string(bar.gained) + "/" + std::to_string(bar.span));
            }
            // One step of the losing streak per lost deal, none otherwise.
            const bool lost = ending->LastResult() == services::TurnMatchResult::LOSE;
            EXPECT_EQ(Game().LoseStreaksNum, lost ? streak + 1 : 0);
            streak = Game().LoseStreaksNum;
            if (deals == 1) Shot("3_sheet");
            const bool over = Game().UsTotalScore >= Game().targetScore || Game().TheirTotalScore >= Game().targetScore;
            EXPECT_EQ(flow::AutoPlayer::TouchPoint("ContinueBtn#").has_value(), !over);
            if (!over) {
                EXPECT_TRUE(Tap("ContinueBtn#"));
                continue;
            }
            EXPECT_TRUE(RunUntil([&] { return Sheet().BadgeShown(); }, 2));
            EXPECT_EQ(Sheet().BadgeUnderUs(), Game().UsTotalScore > Game().TheirTotalScore);
            Shot("4_sheet_winner");
            EXPECT_TRUE(RunUntil([&] { return OverShown(); }, 10)) << "no game over, state " << game->stateName;
            EXPECT_EQ(Over()->ShowsWin(), Game().winner == Group::US);
            EXPECT_TRUE(progress::ParticleManager::GetInstance()->EndGameEffectOn(Over()->ShowsWin()));
            EXPECT_FALSE(progress::ParticleManager::GetInstance()->EndGameEffectOn(!Over()->ShowsWin()));
            RunUntil([] { return false; }, 1.2);
            ExpectEffectUnderPanel(Over()->ShowsWin() ? "endGameUIParticle_1" : "endGamePS3");
            Shot(std::string("5_game_over_") + (Over()->ShowsWin() ? "won" : "lost"));
            return deals;
        }
    }

    std::vector<std::string> AnalyticsLines(std::string_view with) const {
        std::vector<std::string> lines;
        const auto text = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (line.find(with) != std::string::npos) lines.push_back(line);
        return lines;
    }

    std::vector<rules::SettlementResult> settled;
    bool levelUpShot = false;
};

TEST_P(EndingFlow, TwoGamesToTheirEndThenReplayAndHome) {
    StartGame(GetParam().mode, GetParam().seed);
    const int firstGame = PlayToGameOver(true);
    ASSERT_FALSE(HasFailure());
    const auto dataFolder = platform::AppContext::Current().DataFolder();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / "RankData.xml"));

    // Replay: the same mode and target, both totals back to 0.
    const int target = Game().targetScore;
    ASSERT_TRUE(Tap("ReplayBtn#"));
    ASSERT_TRUE(RunUntil(
        [&] { return game->stateName == "inGame" || game->stateName == "playerTurn" || game->stateName == "aiTurn"; },
        30));
    EXPECT_EQ(Game().UsTotalScore, 0);
    EXPECT_EQ(Game().TheirTotalScore, 0);
    EXPECT_EQ(Game().LoseStreaksNum, 0);
    EXPECT_EQ(Game().targetScore, target);
    EXPECT_FALSE(OverShown());
    for (bool win : {true, false}) EXPECT_FALSE(progress::ParticleManager::GetInstance()->EndGameEffectOn(win));
    const int secondGame = PlayToGameOver(false);
    ASSERT_FALSE(HasFailure());

    // Home: the game is left for the hall.
    ASSERT_TRUE(Tap("HomeBtn#"));
    EXPECT_TRUE(RunUntil([&] { return game->stateName == "newGame"; }, 5));
    for (bool win : {true, false}) EXPECT_FALSE(progress::ParticleManager::GetInstance()->EndGameEffectOn(win));
    EXPECT_EQ(rules::PlayerController::GetInstance().GetPlayer(0), nullptr);

    // One deal's and one game's analytics per deal and game, on each service; the first-run steps of
    // the end of a deal and of a game once each.
    const int deals = firstGame + secondGame;
    EXPECT_EQ(static_cast<int>(AnalyticsLines("\"RoundState\"").size()), 2 * deals);
    EXPECT_EQ(AnalyticsLines("\"GameState\":\"win\"").size() + AnalyticsLines("\"GameState\":\"failed\"").size(), 4u);
    EXPECT_EQ(AnalyticsLines("\"RoundEnd\"").size(), 2u);
    EXPECT_EQ(AnalyticsLines("\"GameEnd\"").size(), 2u);
}

TEST_P(EndingFlow, FromLaunchThroughTheLobbyAndTheHallToGameOverAndBackToTheHall) {
    // A first start: the lobby, the hall, the welcome dialog; the game starts from the hall's button.
    shell::GameData::isFirstIn() = false;
    ASSERT_FALSE(platform::Preferences().HasKey(shell::PlayPrefConstant::IsNewPlayer));
    app::ConnectStartScreens(*game, true);
    const auto hallShown = [] {
        ui::UIModuleBase* hall = ui::UIManager::GetInstance().FindModule(shell::HallModule::ModuleName);
        return hall && hall->GetElement().ActiveSelf();
    };
    ASSERT_TRUE(RunUntil([&] { return game->stateName == "initParam" && hallShown(); }, 5));
    EXPECT_EQ(platform::Preferences().GetInt(shell::PlayPrefConstant::IsNewPlayer, -1), 0);
    EXPECT_TRUE(shell::GameData::isFirstIn());
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("YesBtn#").has_value(); }, 2)) << "no welcome";
    if (std::getenv("BELOTE_SHOTS_OUT")) Shot("0_welcome");
    ASSERT_TRUE(Tap("YesBtn#"));
    ASSERT_TRUE(RunUntil(
        [&] {
            ui::UIModuleBase* welcome = ui::UIManager::GetInstance().FindModule("WelcomeModule");
            return welcome && !welcome->GetElement().ActiveSelf();
        },
        3));

    const bool coinche = GetParam().mode == platform::GameMode::Coinche;
    if (coinche != (shell::GameConst::GetInstance().gameMode == platform::GameMode::Coinche)) {
        ASSERT_TRUE(Tap("ModeBtn#"));
    }
    game->SetDealSeed(GetParam().seed);
    ASSERT_TRUE(Tap("StartBtn#"));
    ASSERT_TRUE(RunUntil([&] { return game->Round() != nullptr; }, 5));
    EXPECT_FALSE(hallShown());
    EXPECT_EQ(Game().targetScore, coinche ? 701 : 501);
    EXPECT_GE(PlayToGameOver(false), 2);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(Tap("HomeBtn#"));
    ASSERT_TRUE(RunUntil(hallShown, 5));

    // The back key in the hall asks before quitting; its No closes the question.
    backend->BackKey();
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("QuitNoBtn#").has_value(); }, 1));
    Shot("6_quit");
    ASSERT_TRUE(Tap("QuitNoBtn#"));
    EXPECT_FALSE(flow::AutoPlayer::TouchPoint("QuitNoBtn#").has_value());

    // The first-start steps, each once and in order, on each service.
    std::vector<std::string> steps;
    for (const std::string& line : AnalyticsLines("\"NewPlayerState\""))
        for (const char* step : {"Loaded", "Start", "Bid", "CardPlay", "RoundEnd", "GameEnd"})
            if (line.find(std::string("\"") + step + "\"") != std::string::npos) steps.push_back(step);
    const std::vector<std::string> once = {"Loaded", "Start", "RoundEnd", "GameEnd"};
    std::vector<std::string> seen;
    for (const std::string& step : steps)
        if (std::find(once.begin(), once.end(), step) != once.end()) seen.push_back(step);
    EXPECT_EQ(seen, (std::vector<std::string>{"Loaded", "Loaded", "Start", "Start", "RoundEnd", "RoundEnd", "GameEnd",
                                              "GameEnd"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, EndingFlow,
                         testing::Values(Case{platform::GameMode::Belote, "en", 7},
                                         Case{platform::GameMode::Coinche, "en", 3},
                                         Case{platform::GameMode::Belote, "ar", 9}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.mode == platform::GameMode::Coinche ? "Coinche" : "Belote") +
                                    "_" + info.param.language;
                         });

}  // namespace
}  // namespace flow_test
