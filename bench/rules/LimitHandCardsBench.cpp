// Legal cards over a corpus of positions taken from seeded random deals: every turn of every trick,
// all four seats, all six trumps, so empty tables, follows, trumps and discards come in their real mix.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/AppContext.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"
#include "rules/SimpleAI.h"

namespace {

using rules::Card;
using rules::CardSuit;

// What one call of LimitHandCards is given here: a seat of its own holding a copy of the hand, and
// the three table fields that BM_LimitHandCards puts back before the call.
struct Position {
    std::unique_ptr<rules::PlayerInfo> seat;
    CardSuit trumpSuit;
    CardSuit leadCardSuit;
    std::optional<Card> maxCardNow;
};

// Plays whole deals with random legal cards and records the state before each card. A deal gives 8
// tricks x 4 turns = 32 positions, so 200 deals give 6400. The fixed seed makes the corpus the
// same on each run.
std::vector<Position> BuildCorpus(int deals) {
    const CardSuit trumps[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond, CardSuit::TA, CardSuit::SA};
    platform::RandomSource random(20261222);
    rules::GameController table;
    std::vector<Position> corpus;
    for (int deal = 0; deal < deals; ++deal) {
        std::vector<std::unique_ptr<rules::PlayerInfo>> seats;
        for (int s = 0; s < 4; ++s) seats.push_back(std::make_unique<rules::PlayerInfo>(s));
        std::vector<Card> deck;
        for (int i = 0; i < Card::kDeckSize; ++i) deck.push_back(Card::FromDeckIndex(i));
        // Shuffles from the top down; the range includes i, so a card may also stay where it is.
        for (int i = Card::kDeckSize - 1; i > 0; --i) std::swap(deck[i], deck[random.RangeInclusive(0, i)]);
        for (int i = 0; i < Card::kDeckSize; ++i) seats[static_cast<std::size_t>(i % 4)]->AddHandCard(deck[i]);

        // One table serves all the deals, so what the last trick left must be cleared here. The
        // trump goes round by deal number: deal 7 takes trumps[1], Heart.
        table.trumpSuit = trumps[deal % 6];
        table.cardsInDropPool.clear();
        table.maxCardNow.reset();
        table.leadCardSuit = CardSuit::Default;
        int mover = random.Range(0, 4);
        for (int trick = 0; trick < 8; ++trick) {
            for (int turn = 0; turn < 4; ++turn) {
                rules::PlayerInfo& seat = *seats[static_cast<std::size_t>(mover)];
                // Copied before the drop below, while the hand still holds the card about to be
                // played.
                Position position{std::make_unique<rules::PlayerInfo>(mover), table.trumpSuit, table.leadCardSuit,
                                  table.maxCardNow};
                position.seat->handCards = seat.handCards;
                corpus.push_back(std::move(position));

                const auto legal = seat.mySimpleAI().LimitHandCards(table);
                seat.mySimpleAI().DropCard(legal[static_cast<std::size_t>(random.Range(0, static_cast<int>(legal.size())))], table);
                // Must follow DropCard, since it takes the card last put in the pool; the next
                // turn's position then records the updated highest card.
                table.UpdateMaxCardNow(table.cardsInDropPool.back());
                mover = (mover + 1) % 4;
            }
            // The returned seat leads the next trick, in place of the plain rotation within a
            // trick.
            mover = table.StartNextTrick();
        }
    }
    return corpus;
}

void BM_LimitHandCards(benchmark::State& state) {
    auto corpus = BuildCorpus(200);
    rules::GameController table;
    std::size_t next = 0;
    for (auto _ : state) {
        Position& position = corpus[next];
        // Wraps by comparison, which keeps a division out of the timed loop.
        next = next + 1 == corpus.size() ? 0 : next + 1;
        table.trumpSuit = position.trumpSuit;
        table.leadCardSuit = position.leadCardSuit;
        table.maxCardNow = position.maxCardNow;
        auto legal = position.seat->mySimpleAI().LimitHandCards(table);
        benchmark::DoNotOptimize(legal.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["positions"] = static_cast<double>(corpus.size());
}
BENCHMARK(BM_LimitHandCards);

// The per-suit view alone, which LimitHandCards rebuilds on every call.
void BM_GetCardInfoDic(benchmark::State& state) {
    // The same hands as in BM_LimitHandCards, from eight cards down to one, so the two figures can
    // be set side by side.
    auto corpus = BuildCorpus(200);
    std::size_t next = 0;
    for (auto _ : state) {
        auto view = corpus[next].seat->GetCardInfoDic();
        next = next + 1 == corpus.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(view.size());
    }
}
BENCHMARK(BM_GetCardInfoDic);

}  // namespace

BENCHMARK_MAIN();
