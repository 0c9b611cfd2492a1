// A game to its end: deals until a total reaches the target, the first player kept after every deal,
// the tie going to THEM, and hung points that wait in the pool even into the next game.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "rules/GameController.h"
#include "tests/support/FreshApp.h"

namespace flow_test {
namespace {

using rules::GameController;

// The fixed seed makes the deals of a run repeatable, and the in-memory store keeps the stored
// seat within one test.
class GameDriverTest : public testing_support::FreshApp {
protected:
    platform::RandomSource random{17};
    platform::MemoryPreferenceStore preferences;
};

TEST_F(GameDriverTest, WholeGamesEndAtTheTargetWithTheHigherTotal) {
    for (platform::GameMode mode : {platform::GameMode::Belote, platform::GameMode::Coinche}) {
        SCOPED_TRACE(mode == platform::GameMode::Belote ? "Belote" : "Coinche");
        // Reset comes before the driver is made and the table fetched, so the second mode does not
        // start from the first one's end. The random source and the preferences carry on.
        platform::AppContext::Reset();
        flow::GameDriver game(flow::GameSetup{mode, 501, false}, random, preferences, nullptr);
        game.StartGame();
        const int deals = game.PlayGameWithComputer();
        const auto& table = GameController::GetInstance();
        EXPECT_GT(deals, 1);
        EXPECT_TRUE(table.GameEnd);
        EXPECT_TRUE(table.UsTotalScore >= 501 || table.TheirTotalScore >= 501);
        EXPECT_EQ(table.winner, table.UsTotalScore > table.TheirTotalScore ? rules::Group::US : rules::Group::THEM);
        // The game over came after a reset for the next deal, so the stored seat moved on with it.
        EXPECT_EQ(preferences.GetInt(GameController::kFirstMoveIndexKey, -1), table.firstMovePlayerIndex);
    }
}

TEST_F(GameDriverTest, EqualTotalsGoToThem) {
    flow::GameDriver game(flow::GameSetup{platform::GameMode::Belote, 501, false}, random, preferences, nullptr);
    game.StartGame();
    auto& table = GameController::GetInstance();
    // Set by hand, as play seldom ends level. Both totals are past 501, so the target is reached
    // and only the tie rule can name the winner.
    table.UsTotalScore = table.TheirTotalScore = 600;
    ASSERT_TRUE(game.TargetReached());
    game.EndGame();
    EXPECT_EQ(table.winner, rules::Group::THEM);
}

TEST_F(GameDriverTest, FirstPlayerIsStoredAndMovesOnEveryDeal) {
    // Stored before StartGame, which takes the first seat from this key.
    preferences.SetInt(GameController::kFirstMoveIndexKey, 3);
    flow::GameDriver game(flow::GameSetup{platform::GameMode::Coinche, 2501, false}, random, preferences, nullptr);
    game.StartGame();
    EXPECT_EQ(GameController::GetInstance().firstMovePlayerIndex, 3);
    for (int deal = 1; deal <= 3; ++deal) {
        const flow::DealSummary summary = game.PlayDealWithComputer();
        game.NextDeal();
        // With nothing thrown in, the start at seat 3 gives 0, 1 and 2 after the three deals; the
        // remainder brings seat 3 round to 0.
        const int expected = (3 + deal + summary.thrownIn) % 4;
        EXPECT_EQ(GameController::GetInstance().firstMovePlayerIndex, expected) << "deal " << deal;
        EXPECT_EQ(preferences.GetInt(GameController::kFirstMoveIndexKey, -1), expected) << "deal " << deal;
    }
    // Leaving to the hall resets once more: the next game begins one seat on.
    const int before = GameController::GetInstance().firstMovePlayerIndex;
    game.LeaveToHall();
    game.StartGame();
    EXPECT_EQ(GameController::GetInstance().firstMovePlayerIndex, (before + 1) % 4);
}

TEST_F(GameDriverTest, HungPointsWaitInThePoolIntoTheNextGame) {
    flow::GameDriver game(flow::GameSetup{platform::GameMode::Belote, 501, false}, random, preferences, nullptr);
    game.StartGame();
    auto& table = GameController::GetInstance();
    // Deals until one hangs, then the game ends on it.
    int pool = 0;
    // The loop does not look at the target, so play goes on past 501 if need be. It stops at the
    // first hung deal that leaves points in the pool, and the bound keeps a run without one from
    // going on for ever.
    for (int deal = 0; deal < 2000 && pool == 0; ++deal) {
        const flow::DealSummary summary = game.PlayDealWithComputer();
        if (summary.settlement.outcome == rules::ContractOutcome::Hung) pool = table.UsScorePool;
        game.NextDeal();
    }
    ASSERT_GT(pool, 0) << "no hung deal in 2000";
    // Ending and replaying clear the totals but must leave the pool as it was.
    game.EndGame();
    game.Replay();
    EXPECT_EQ(table.UsScorePool, pool);
    EXPECT_EQ(table.UsTotalScore + table.TheirTotalScore, 0);
    // The first decided deal of the new game takes it.
    for (int deal = 0; deal < 50; ++deal) {
        // Totals add up over deals, so the gain of one deal is the difference from these.
        const int usBefore = table.UsTotalScore, themBefore = table.TheirTotalScore;
        const flow::DealSummary summary = game.PlayDealWithComputer();
        if (summary.settlement.outcome == rules::ContractOutcome::Hung) {
            game.NextDeal();
            continue;
        }
        const auto group = summary.settlement.poolWinner;
        const int gained = group == rules::Group::US ? table.UsTotalScore - usBefore : table.TheirTotalScore - themBefore;
        // At least, not exactly: the winners of the pool may also score points of the deal itself,
        // and deals hung in between may have added to the pool.
        EXPECT_GE(gained, pool);
        EXPECT_EQ(table.UsScorePool, 0);
        break;
    }
}

// What a deal came to does not depend on keeping its record: a game with the record and the same game
// without it give the same exchanges and belotes, and the record agrees with both.
TEST_F(GameDriverTest, DealFactsDoNotNeedTheRecord) {
    // The defaulted comparison lets two whole games be compared as vectors, deal by deal.
    struct Facts {
        bool exchanged;
        int belotes;
        bool operator==(const Facts&) const = default;
    };
    // Each call makes its own random source from the same seed and its own store, so both games
    // see the same cards. The fixture's source would have moved on by the second call.
    const auto play = [](bool record) {
        platform::AppContext::Reset();
        platform::RandomSource deals(33);
        platform::MemoryPreferenceStore stored;
        std::ostringstream trace;
        // A target of 1 << 30 is far out of reach of 40 deals. The trace is declared before the
        // driver, so it is still there when the driver is destroyed.
        flow::GameDriver game(flow::GameSetup{platform::GameMode::Belote, 1 << 30, false}, deals, stored, nullptr);
        if (record) game.SetTrace(&trace);
        game.StartGame();
        std::vector<Facts> facts;
        for (int deal = 0; deal < 40; ++deal) {
            const flow::DealSummary summary = game.PlayDealWithComputer();
            facts.push_back({summary.exchanged, summary.belotes});
            if (record) {
                // The record is read before NextDeal, while it still belongs to the deal just
                // summarised.
                const auto& plays = game.Round().Record().plays;
                // Only cards played with the Belote call count; any other announcement is passed
                // over.
                const auto announced = std::count_if(plays.begin(), plays.end(), [](const flow::RecordedPlay& played) {
                    return played.announce == rules::BeloteCall::Belote;
                });
                EXPECT_EQ(game.Round().Record().exchanged, summary.exchanged) << "deal " << deal;
                EXPECT_EQ(announced, summary.belotes) << "deal " << deal;
            }
            game.NextDeal();
        }
        return facts;
    };
    const std::vector<Facts> recorded = play(true);
    EXPECT_TRUE(recorded == play(false));
    // If no deal had an exchange, the two games would agree on false throughout and prove nothing;
    // the same goes for belotes below.
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const Facts& f) { return f.exchanged; }))
        << "no exchange in 40 deals: the test shows nothing";
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const Facts& f) { return f.belotes > 0; }))
        << "no belote in 40 deals: the test shows nothing";
}

// Reads the trace back as one JSON object per line. A deal thrown in gets a line of its own, so
// one call may write several, the last of them for the deal that was played.
TEST_F(GameDriverTest, EveryDealIsOneRecordLine) {
    std::ostringstream trace;
    flow::GameDriver game(flow::GameSetup{platform::GameMode::Belote, 501, false}, random, preferences, nullptr);
    game.SetTrace(&trace);
    game.StartGame();
    const flow::DealSummary summary = game.PlayDealWithComputer();
    std::istringstream lines(trace.str());
    std::string line;
    int thrownIn = 0;
    int played = 0;
    while (std::getline(lines, line)) {
        const auto deal = nlohmann::json::parse(line);
        EXPECT_EQ(deal["mode"], "belote");
        EXPECT_EQ(deal["computer_seats"], nlohmann::json::array({0, 1, 2, 3}));
        if (deal.value("thrown_in", false)) {
            ++thrownIn;
            // Four seats passing in both rounds of bidding make eight calls.
            EXPECT_EQ(deal["calls"].size(), 8u);
            continue;
        }
        ++played;
        // The whole pack is played: eight tricks of four cards. This one stops the test, since the
        // checks below make sense only for a complete deal.
        ASSERT_EQ(deal["plays"].size(), 32u);
        for (const auto& play : deal["plays"]) {
            const auto& legal = play["legal"];
            // The card played must be among those the record lists as legal at that moment.
            EXPECT_NE(std::find(legal.begin(), legal.end(), play["card"]), legal.end()) << play.dump();
        }
        int points = 0;
        for (const auto& trick : deal["tricks"]) points += trick["points"].get<int>();
        // The cards are worth 152 and the last trick adds 10; the 20 of a belote is not part of
        // the trick points.
        EXPECT_EQ(points, 162);
        EXPECT_EQ(deal["hands"].size(), 4u);
        EXPECT_EQ(deal["selection_hands"][0].size(), 5u);
        EXPECT_TRUE(deal["turned"].is_string());
        EXPECT_EQ(deal["result"]["us_round"].get<int>() + deal["result"]["them_round"].get<int>(), 162);
    }
    // The lines marked as thrown in must match the summary's own count, which ties the record to
    // what the caller is told.
    EXPECT_EQ(thrownIn, summary.thrownIn);
    EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace flow_test
