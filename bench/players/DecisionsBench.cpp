// How long the computer takes to decide: a card (legal cards worked out, then the choice) over a
// corpus of positions reached in real computer games, a Coinche bid, and whole deals without a clock.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/core/AppContext.h"
#include "players/decisions/CardPlayAi.h"
#include "players/decisions/CoincheBiddingAi.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"
#include "tests/flow/support/TableSimulation.h"

namespace {

using rules::Card;

struct Position {
    rules::GameController table;
    int seat;
    std::vector<Card> hand;
};

struct Corpus {
    std::vector<Position> positions;
    std::vector<std::vector<Card>> biddingHands;
};

// Every decision of a few hundred seeded computer deals in both modes.
const Corpus& TheCorpus() {
    static const Corpus corpus = [] {
        Corpus built;
        for (platform::GameMode mode : {platform::GameMode::Belote, platform::GameMode::Coinche}) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                platform::AppContext::Reset();
                platform::GameRandom().Seed(seed);
                flow_test::TableSimulation simulation(mode);
                simulation.keepTranscript = false;
                simulation.hooks.beforeCardChoice = [&built](int seat, const std::vector<Card>&) {
                    const auto& table = rules::GameController::GetInstance();
                    const auto& hand = rules::PlayerController::GetInstance().GetPlayer(seat)->handCards;
                    built.positions.push_back({table, seat, hand});
                };
                simulation.hooks.beforeBid = [&built](int seat) {
                    built.biddingHands.push_back(rules::PlayerController::GetInstance().GetPlayer(seat)->handCards);
                };
                simulation.StartGame();
                for (int deal = 0; deal < 5; ++deal) simulation.PlayDeal();
            }
        }
        platform::AppContext::Reset();
        return built;
    }();
    return corpus;
}

std::array<std::unique_ptr<rules::PlayerInfo>, 4> MakeSeats() {
    std::array<std::unique_ptr<rules::PlayerInfo>, 4> seats;
    for (int seat = 0; seat < 4; ++seat)
        seats[static_cast<std::size_t>(seat)] = std::make_unique<rules::PlayerInfo>(seat);
    return seats;
}

// One computer card decision per iteration: LimitHandCards, the sort and the lead or follow rules.
void BM_LimitHandCardsAndChoice(benchmark::State& state) {
    std::vector<Position> positions = TheCorpus().positions;
    auto seats = MakeSeats();
    std::size_t next = 0;
    for (auto _ : state) {
        Position& position = positions[next];
        next = next + 1 == positions.size() ? 0 : next + 1;
        rules::PlayerInfo& seat = *seats[static_cast<std::size_t>(position.seat)];
        seat.handCards = position.hand;
        std::vector<Card> legal = seat.mySimpleAI().LimitHandCards(position.table);
        benchmark::DoNotOptimize(
            players::CardPlayAi(seat.mySimpleAI(), position.table).ChooseCardPosition(legal));
    }
    state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_LimitHandCardsAndChoice);

// One computer turn in the first round of the auction: the per-suit view rebuilt, then the bid rules.
void BM_CoincheBid(benchmark::State& state) {
    const auto& hands = TheCorpus().biddingHands;
    rules::PlayerInfo seat(1);
    rules::GameController table;
    platform::RandomSource random(7);
    table.SelectRound = rules::SelectRound::Round01;
    std::size_t next = 0;
    for (auto _ : state) {
        seat.handCards = hands[next];
        next = next + 1 == hands.size() ? 0 : next + 1;
        table.bidScore = rules::BidScore::Default;
        table.bidSuit = rules::CardSuit::Default;
        table.hasBid = false;
        benchmark::DoNotOptimize(players::CoincheBiddingAi(seat, table, random).AiSelectResult_Coinche());
    }
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_CoincheBid);

// Whole deals by four computer seats: dealing, trump or auction, exchange, eight tricks, settlement.
void BM_WholeDeals(benchmark::State& state) {
    const auto mode = static_cast<platform::GameMode>(state.range(0));
    platform::AppContext::Reset();
    platform::GameRandom().Seed(99);
    flow_test::TableSimulation simulation(mode);
    simulation.keepTranscript = false;
    simulation.StartGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulation.PlayDeal());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetLabel(mode == platform::GameMode::Belote ? "Belote deals" : "Coinche deals");
    platform::AppContext::Reset();
}
BENCHMARK(BM_WholeDeals)
    ->Arg(static_cast<int>(platform::GameMode::Belote))
    ->Arg(static_cast<int>(platform::GameMode::Coinche));

}  // namespace

BENCHMARK_MAIN();
