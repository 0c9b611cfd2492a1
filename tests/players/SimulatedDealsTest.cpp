// Many seeded games played out by the computer at all four seats: every card legal, every deal worth
// 162 (252 for a capot), 32 cards by the eighth trick, equal pools, and decisions that do not change
// when the hands the seat cannot see are dealt differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "players/decisions/CardPlayAi.h"
#include "players/decisions/CoincheBiddingAi.h"
#include "players/decisions/TrumpSelectionAi.h"
#include "rules/Group.h"
#include "tests/players/support/CardText.h"
#include "tests/players/support/TableSimulation.h"
#include "tests/support/FreshApp.h"

namespace players_test {
namespace {

using rules::Card;
using rules::Group;

// For each mode, seeded games are played through TableSimulation, whose hooks carry most of the
// checks. Before a decision, the hook asks for it once, redeals the hands hidden from that seat,
// asks again and expects the same answer; the true hands return when the hook ends. Auction
// decisions are rehearsed on a copy of the table with the random source put back, so the real game
// is not moved on. Later hooks check the card played and the cards left after a trick, and the
// test body checks the scores of each deal.
constexpr int kGamesPerMode = 100;
constexpr int kDealsPerGame = 6;  // long enough for losing streaks to bring in the exchange

// The pointer is dereferenced at once, so seat must be one of the four, 0 to 3.
rules::PlayerInfo& Seat(int seat) {
    return *rules::PlayerController::GetInstance().GetPlayer(seat);
}
rules::GameController& Table() {
    return rules::GameController::GetInstance();
}

// Text for failure messages. It may be built while the hidden hands are redealt, which does no
// harm, as it shows only the seat's own hand and the table.
std::string Position(int seat) {
    const auto& table = Table();
    return "seat " + std::to_string(seat) + " hand [" + Text(Seat(seat).handCards) + "] trick [" +
           Text(table.cardsInDropPool) + "] trump " + std::string(rules::SuitName(table.trumpSuit));
}

// Deals the cards the seat cannot see among the other three seats anew, same counts, and puts them
// back when it goes out of scope.
class HiddenHandsRedealt {
public:
    HiddenHandsRedealt(int seat, platform::RandomSource& random) {
        std::vector<Card> hidden;
        for (int other = 0; other < 4; ++other) {
            // Saved before the skip, so all four hands are kept and the destructor need not know
            // which seat was asked.
            saved[static_cast<std::size_t>(other)] = Seat(other).handCards;
            if (other == seat) continue;
            hidden.insert(hidden.end(), Seat(other).handCards.begin(), Seat(other).handCards.end());
        }
        // A Fisher-Yates shuffle. It relies on Range leaving out its upper bound: on the first
        // pass i equals the size, and index i would lie past the end.
        for (std::size_t i = hidden.size(); i > 1; --i)
            std::swap(hidden[i - 1], hidden[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
        std::size_t next = 0;
        for (int other = 0; other < 4; ++other) {
            if (other == seat) continue;
            auto& hand = Seat(other).handCards;
            // Read before the hand is cleared. The counts add up to the number of hidden cards, so
            // next deals each of them exactly once.
            const std::size_t count = hand.size();
            hand.clear();
            for (std::size_t i = 0; i < count; ++i) Seat(other).AddHandCard(hidden[next++]);
            Seat(other).InitHandCardsDic();
        }
    }
    // Puts back whole copies, order included, so the game goes on with the hands it had before the
    // check.
    ~HiddenHandsRedealt() {
        for (int other = 0; other < 4; ++other) {
            Seat(other).handCards = saved[static_cast<std::size_t>(other)];
            Seat(other).InitHandCardsDic();
        }
    }

private:
    std::array<std::vector<Card>, 4> saved;
};

// What a decision leaves on the table. The rehearsals throw away the return value and compare
// these fields instead.
struct AuctionState {
    rules::BidScore bidScore;
    rules::CardSuit bidSuit;
    int bidder;
    bool coinche;
    bool surcoinche;
    bool taken;
    rules::CardSuit trump;
    bool operator==(const AuctionState&) const = default;
};

// The values are matched to the members by position, and three of them are flags in a row, so a
// swap would still compile.
AuctionState StateOf(const rules::GameController& table) {
    return {table.bidScore,      table.bidSuit,      table.hasBidPlayerIndex, table.hasCoinche,
            table.hasSurCoinche, table.hasTrumpCard, table.trumpSuit};
}

class SimulatedDealsTest : public testing_support::FreshApp, public ::testing::WithParamInterface<platform::GameMode> {
protected:
    // The decision `decide` makes on a copy of the table, with the game's random source rewound, so
    // that it can be asked again with the hidden hands changed.
    template <class Decide>
    AuctionState Rehearse(Decide decide) {
        // A copy of the generator's state, restored after the decision. Both rehearsals then draw
        // the same numbers, and a difference can come only from the hidden hands.
        const platform::RandomSource rewind = platform::GameRandom();
        rules::GameController scratch = Table();
        decide(scratch);
        platform::GameRandom() = rewind;
        return StateOf(scratch);
    }

    void InstallChecks(TableSimulation& simulation) {
        auto& hooks = simulation.hooks;
        hooks.beforeCardChoice = [this](int seat, const std::vector<Card>& legal) {
            auto choose = [&] {
                // A working copy: the position is looked up in the same list the call received,
                // and legal stays as it was for the second choice.
                std::vector<Card> sorted = legal;
                const int position =
                    players::CardPlayAi(Seat(seat).mySimpleAI(), Table(), nullptr).ChooseCardPosition(sorted);
                return sorted[static_cast<std::size_t>(position)];
            };
            const Card seen = choose();
            // Has to be a named variable. A temporary would be destroyed at the end of the
            // statement and restore the hands before the second choice.
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_EQ(Text(choose()), Text(seen)) << Position(seat);
        };
        hooks.beforeBid = [this](int seat) {
            auto decide = [seat](rules::GameController& table) {
                players::CoincheBiddingAi(Seat(seat), table, nullptr).AiSelectResult_Coinche();
            };
            const AuctionState seen = Rehearse(decide);
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_TRUE(Rehearse(decide) == seen) << Position(seat);
        };
        hooks.beforeTrumpAnswer = [this](int seat, const Card& turned) {
            auto decide = [seat, turned](rules::GameController& table) {
                players::TrumpSelectionAi(table, nullptr).AiSelectResult(Seat(seat), turned);
            };
            const AuctionState seen = Rehearse(decide);
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_TRUE(Rehearse(decide) == seen) << Position(seat);
        };
        hooks.afterCardPlayed = [](int seat, const std::vector<Card>& legal, const Card& played) {
            EXPECT_NE(std::find(legal.begin(), legal.end(), played), legal.end())
                << Text(played) << " is not legal for " << Position(seat) << " legal [" << Text(legal) << "]";
        };
        // After 3 tricks, for example, 12 cards are gone, each hand has 5 and 20 different ones
        // remain. Collecting the indexes in a set also catches a duplicated card, which hand sizes
        // alone would miss.
        hooks.afterTrick = [](int tricksDone) {
            EXPECT_EQ(Table().hasBeenDropCardNum, 4 * tricksDone);
            std::set<int> held;
            for (int seat = 0; seat < 4; ++seat) {
                EXPECT_EQ(Seat(seat).handCards.size(), static_cast<std::size_t>(8 - tricksDone));
                for (const Card& card : Seat(seat).handCards) held.insert(card.indexInCardsList);
            }
            EXPECT_EQ(held.size(), static_cast<std::size_t>(32 - 4 * tricksDone));
        };
    }

    // Separate from the game's random source, so the redeals use up none of its numbers; the fixed
    // seed makes them repeatable.
    platform::RandomSource shuffler{0xC0FFEE};
};

TEST_P(SimulatedDealsTest, ComputerGamesKeepTheRules) {
    const platform::GameMode mode = GetParam();
    int helpedDeals = 0;
    for (int game = 1; game <= kGamesPerMode; ++game) {
        // Seeded before the simulation is built, so the seed shown in the trace is enough to
        // replay the game.
        platform::GameRandom().Seed(static_cast<std::uint64_t>(game));
        TableSimulation simulation(mode);
        InstallChecks(simulation);
        simulation.StartGame();
        for (int deal = 0; deal < kDealsPerGame; ++deal) {
            SCOPED_TRACE("game seed " + std::to_string(game) + ", deal " + std::to_string(deal));
            const DealOutcome outcome = simulation.PlayDeal();
            helpedDeals += outcome.helped ? 1 : 0;
            const int us = static_cast<int>(Group::US);
            const int them = static_cast<int>(Group::THEM);

            // 152 points in the cards and 10 for the last trick. It holds for a capot too, whose
            // 252 enters only in the totals below.
            EXPECT_EQ(outcome.roundScore[us] + outcome.roundScore[them], 162);
            EXPECT_EQ(outcome.tricks[us] + outcome.tricks[them], 8);
            EXPECT_EQ(outcome.poolAfter[us], outcome.poolAfter[them]);
            if (mode == platform::GameMode::Belote) {
                // Everything the deal was worth went to the totals or into the pool.
                const bool capot = outcome.tricks[us] == 8 || outcome.tricks[them] == 8;
                const int worth = (capot ? 252 : 162) + outcome.beloteScore[us] + outcome.beloteScore[them];
                // The pools were just found equal, so one side's is enough. If 81 points were
                // waiting and are now paid out, the gains are 162 + 81 = 243, and 243 + 0 - 81
                // gives back 162.
                EXPECT_EQ(outcome.totalGain[us] + outcome.totalGain[them] + outcome.poolAfter[us] - outcome.poolBefore,
                          worth)
                    << simulation.transcript;
            }
        }
        // Checked after the game's deals are done; later seeds are skipped so that the first
        // failing game is not buried.
        if (HasFailure()) break;
    }
    // Without this, a run in which the exchange never happened would pass and prove nothing about
    // the hands it changes.
    EXPECT_GT(helpedDeals, 0) << "no losing streak brought in the exchange: its hands went unchecked";
}

INSTANTIATE_TEST_SUITE_P(BothModes, SimulatedDealsTest,
                         ::testing::Values(platform::GameMode::Belote, platform::GameMode::Coinche),
                         [](const auto& info) {
                             return info.param == platform::GameMode::Belote ? "Belote" : "Coinche";
                         });

}  // namespace
}  // namespace players_test
