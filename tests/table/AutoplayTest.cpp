// --autoplay's road: the AutoPlayer answers for the human through taps and drags, the table runs at
// full speed, and the deals are the ones --simulate deals from the same seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Simulation.h"
#include "flow/game/AutoPlayer.h"
#include "flow/game/AutoplayRun.h"
#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

class AutoplayTest : public TableFixture {
protected:
    void StartAutoplay(platform::GameMode mode, std::uint64_t seed) {
        game->SetDealSeed(seed);
        game->SetFirstPlayerStore(&firstPlayer);
        platform::CurrentScene().SystemRoot().CreateChild("AutoPlayer")->AddComponent<flow::AutoPlayer>();
        game->PlayLoneDeals(mode);
    }

    // Every settled deal of the record: legal cards only, 162 card points, the human's seat played.
    void CheckDeals() const {
        int played = 0;
        for (const std::string& line : records) {
            const auto deal = nlohmann::json::parse(line);
            if (deal.value("thrown_in", false)) continue;
            ++played;
            EXPECT_EQ(deal["computer_seats"], nlohmann::json::array({1, 2, 3}));
            EXPECT_EQ(deal["result"]["us_round"].get<int>() + deal["result"]["them_round"].get<int>(), 162) << line;
            ASSERT_EQ(deal["plays"].size(), 32u);
            for (const auto& play : deal["plays"]) {
                const auto& legal = play["legal"];
                EXPECT_NE(std::find(legal.begin(), legal.end(), play["card"]), legal.end()) << play.dump();
            }
        }
        EXPECT_GT(played, 0);
    }

    platform::MemoryPreferenceStore firstPlayer;
};

class AutoplayModes : public AutoplayTest, public testing::WithParamInterface<platform::GameMode> {};

TEST_P(AutoplayModes, DealsTheSameDealsAsTheSimulationFromTheSameSeed) {
    constexpr long long Deals = 25;
    constexpr std::uint64_t Seed = 2024;
    StartAutoplay(GetParam(), Seed);
    const flow::AutoplayResult run = flow::RunAutoplay(*backend, *game, Deals);
    ASSERT_FALSE(run.stuck) << run.stuckIn;
    ASSERT_EQ(run.deals, Deals);
    CheckDeals();

    // The same deals by four computer seats, without a table, from a fresh start as in its own run.
    // Outside the data folder, which goes with the context.
    const std::filesystem::path trace = std::filesystem::temp_directory_path() /
                                        ("belote-simulated-" + std::to_string(::getpid()) + "-" + std::to_string(Seed) +
                                         "-" + std::to_string(static_cast<int>(GetParam())) + ".jsonl");
    std::filesystem::remove(trace);
    const std::vector<std::string> played = records;
    game = nullptr;
    backend.reset();
    platform::AppContext::Reset();
    app::SimulationOptions options;
    options.count = Deals;
    options.mode = GetParam();
    options.seed = Seed;
    options.trace = trace;
    app::Simulate(options);
    std::ifstream in(trace);
    std::vector<std::string> simulated;
    for (std::string line; std::getline(in, line);) simulated.push_back(line);
    ASSERT_EQ(simulated.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        auto atTable = nlohmann::json::parse(played[i]);
        auto expected = nlohmann::json::parse(simulated[i]);
        atTable.erase("computer_seats");  // the only difference: who answered for seat 0
        expected.erase("computer_seats");
        EXPECT_EQ(atTable, expected) << "deal record line " << i;
    }
    std::filesystem::remove(trace);
}

INSTANTIATE_TEST_SUITE_P(BothModes, AutoplayModes,
                         testing::Values(platform::GameMode::Belote, platform::GameMode::Coinche),
                         [](const testing::TestParamInfo<platform::GameMode>& info) {
                             return info.param == platform::GameMode::Belote ? "Belote" : "Coinche";
                         });

// Many deals: none stuck, each leaves the screen as it found it.
class ManyDeals : public AutoplayTest, public testing::WithParamInterface<std::tuple<platform::GameMode, long long>> {};

TEST_P(ManyDeals, NoneStuckEveryCardLegal162PointsAndNoElementLeft) {
    const auto [mode, deals] = GetParam();
    StartAutoplay(mode, 77);
    int first = -1;
    int leakedAt = -1;
    long long settled = 0;
    const flow::AutoplayResult run = flow::RunAutoplay(*backend, *game, deals, [&] {
        ++settled;
        // Each deal is settled at the same point of its road: the last trick in flight, the rest gone.
        const int now = CountElementsNamed("");
        if (first < 0) first = now;
        if (now != first && leakedAt < 0) leakedAt = static_cast<int>(settled);
    });
    ASSERT_FALSE(run.stuck) << run.stuckIn;
    EXPECT_EQ(run.deals, deals);
    EXPECT_EQ(leakedAt, -1) << "the element count changed at deal " << leakedAt;
    CheckDeals();
}

INSTANTIATE_TEST_SUITE_P(BothModes, ManyDeals,
                         testing::Values(std::make_tuple(platform::GameMode::Belote, 120LL),
                                         std::make_tuple(platform::GameMode::Coinche, 120LL)));

// The long run: `ctest -L long`.
INSTANTIATE_TEST_SUITE_P(DISABLED_TenThousand, ManyDeals,
                         testing::Values(std::make_tuple(platform::GameMode::Belote, 10000LL),
                                         std::make_tuple(platform::GameMode::Coinche, 10000LL)));

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// A deal nobody takes (Belote) or bids on (Coinche) is thrown in, and the next one is dealt from the
// next seat; the table shows the new first player's marker.
TEST_P(AutoplayModes, AThrownInDealMovesTheFirstPlayerOn) {
    // Seeds whose first deals hold a throw-in (the simulation deals the same).
    const bool belote = GetParam() == platform::GameMode::Belote;
    StartAutoplay(GetParam(), belote ? 3 : 8);
    int summedThrowIns = 0;  // as the --autoplay summary counts them
    const flow::AutoplayResult run = flow::RunAutoplay(
        *backend, *game, belote ? 4 : 8, [&] { summedThrowIns += game->Driver()->SummaryOfSettledDeal().thrownIn; });
    ASSERT_FALSE(run.stuck) << run.stuckIn;
    std::vector<nlohmann::json> deals;
    for (const std::string& line : records) deals.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(summedThrowIns,
              std::count_if(deals.begin(), deals.end(), [](const auto& d) { return d.value("thrown_in", false); }));
    int checked = 0;
    for (std::size_t i = 0; i + 1 < deals.size(); ++i) {
        if (!deals[i].value("thrown_in", false)) continue;
        EXPECT_EQ(deals[i + 1]["first"].get<int>(), (deals[i]["first"].get<int>() + 1) % 4) << "after deal " << i;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no deal was thrown in";
    const int first = rules::GameController::GetInstance().firstMovePlayerIndex;
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(platform::HeadlessBackend::FindNamed("CallNilFlag" + std::to_string(seat) + "#") != nullptr,
                  seat == first);
}

}  // namespace
}  // namespace flow_test
