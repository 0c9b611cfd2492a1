// The analytics of a first run, from the launch through the lobby, the welcome dialog and the hall,
// a whole game to its end, home, a second game left from the in-game menu, back in the hall: every
// event of the game's protocol at its moment and in order, against a recorded expectation. With
// BELOTE_RECORD_ANALYTICS set, the run writes the expectation instead of checking it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameEndings.h"
#include "app/StartScreens.h"
#include "flow/game/AutoPlayer.h"
#include "flow/table/GameModule_Belote.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/core/AtomicFile.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsRecorder.h"
#include "rules/GameController.h"
#include "shell/screens/HallModule.h"
#include "shell/settings/GameData.h"
#include "shell/ui/UIManager.h"
#include "tests/table/TableFixture.h"

namespace ads_test {
namespace {

const char* const kExpectation = BELOTE_ADS_TEST_DATA "/FirstRunAnalytics.jsonl";

class FirstRunAnalytics : public flow_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        platform::AnalyticsSink::SetFileEnabled(true);
        shell::GameData::isFirstIn() = false;
        // As the app joins a finished game to the statistics.
        game->screens.gameStarted = [] { progress::PlayerStatsInfo::Update_GameStart(); };
        game->screens.gameEnded = [] {
            const rules::GameController& table = rules::GameController::GetInstance();
            progress::PlayerStatsInfo::Update_GameEnd(table.winner == rules::Group::US, table.UsTotalScore);
        };
        flow::GameModule_Belote::SetContractsTakenSink(
            [](bool isOurs) { progress::StatsRecorder::GetInstance().Update_ContractsTaken(isOurs); });
        app::ConnectGameEndings(*game, true);
        app::ConnectStartScreens(*game, true);
    }

    static bool Shown(const char* module) {
        ui::UIModuleBase* found = ui::UIManager::GetInstance().FindModule(module);
        return found && found->GetElement().ActiveSelf();
    }
    bool Tap(const std::string& name) {
        const auto at = flow::AutoPlayer::TouchPoint(name);
        if (!at) return false;
        backend->TapCanvas(*at);
        return true;
    }
    bool InTheHall() const {
        return (game->stateName == "initParam" || game->stateName == "newGame") && Shown(shell::HallModule::ModuleName);
    }

    // Deal after deal, the score sheet's continue button, until the game-over screen.
    void PlayToGameOver() {
        for (int deal = 0; deal < 40; ++deal) {
            ASSERT_TRUE(RunUntil(
                [&] {
                    return Shown(progress::GameOverModule::ModuleName) || flow::AutoPlayer::TouchPoint("ContinueBtn#");
                },
                900))
                << "stuck in " << game->stateName;
            if (Shown(progress::GameOverModule::ModuleName)) return;
            ASSERT_TRUE(Tap("ContinueBtn#"));
            ASSERT_TRUE(RunUntil([] { return !flow::AutoPlayer::TouchPoint("ContinueBtn#"); }, 5));
        }
        FAIL() << "no end of the game";
    }

    // Each event as sent, one line per service, in the order written.
    static std::vector<std::string> SentLines() {
        std::vector<std::string> lines;
        const auto text = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(FirstRunAnalytics, AFirstRunSendsEveryEventAtItsMomentInOrder) {
    ASSERT_TRUE(RunUntil([&] { return InTheHall(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("YesBtn#").has_value(); }, 2)) << "no welcome";
    ASSERT_TRUE(Tap("YesBtn#"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("WelcomeModule"); }, 3));

    game->SetDealSeed(7);
    ASSERT_TRUE(Tap("StartBtn#"));
    PlayToGameOver();
    ASSERT_FALSE(HasFailure());
    // The first finished game brings the rating prompt a second later; the player answers "Later" once
    // its stars have played.
    ASSERT_TRUE(RunUntil([&] { return Shown("RateDialog"); }, 3)) << "no rating prompt";
    RunUntil([] { return false; }, 8);  // the stars' opening runs on real time
    ASSERT_TRUE(Tap("CancelBtn#"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("RateDialog"); }, 3));
    ASSERT_TRUE(Tap("HomeBtn#"));
    ASSERT_TRUE(RunUntil([&] { return InTheHall(); }, 5));

    // A second game, left from the in-game menu while the first deal is played.
    ASSERT_TRUE(Tap("StartBtn#"));
    ASSERT_TRUE(RunUntil([&] { return game->stateName == "playerTurn" || game->stateName == "aiTurn"; }, 60));
    ASSERT_TRUE(Tap("GameModeButton#"));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("LeaveBtn#").has_value(); }, 2));
    ASSERT_TRUE(Tap("LeaveBtn#"));
    ASSERT_TRUE(RunUntil([&] { return flow::AutoPlayer::TouchPoint("LeaveConfirmBtn#").has_value(); }, 2));
    ASSERT_TRUE(Tap("LeaveConfirmBtn#"));
    ASSERT_TRUE(RunUntil([&] { return InTheHall(); }, 5));

    const std::vector<std::string> sent = SentLines();
    if (std::getenv("BELOTE_RECORD_ANALYTICS")) {
        std::ofstream out(kExpectation, std::ios::binary | std::ios::trunc);
        for (const std::string& line : sent) out << line << '\n';
        GTEST_SKIP() << "recorded " << sent.size() << " lines to " << kExpectation;
    }
    std::vector<std::string> expected;
    std::ifstream in(kExpectation);
    ASSERT_TRUE(in) << "no expectation " << kExpectation;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) expected.push_back(line);
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < std::max(sent.size(), expected.size()); ++i) {
        const std::string got = i < sent.size() ? sent[i] : "(none)";
        const std::string want = i < expected.size() ? expected[i] : "(none)";
        ASSERT_EQ(got, want) << "event " << i + 1 << " of " << expected.size();
    }
}

}  // namespace
}  // namespace ads_test
