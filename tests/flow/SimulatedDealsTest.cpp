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
#include "tests/flow/support/Seats.h"
#include "tests/flow/support/TableSimulation.h"
#include "tests/support/FreshApp.h"

namespace flow_test {
namespace {

using players_test::Text;
using rules::Card;
using rules::Group;

constexpr int kGamesPerMode = 100;
constexpr int kDealsPerGame = 6;  // long enough for losing streaks to bring in the exchange
constexpr int kLongGameDeals = 20;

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
            saved[static_cast<std::size_t>(other)] = Seat(other).handCards;
            if (other == seat) continue;
            hidden.insert(hidden.end(), Seat(other).handCards.begin(), Seat(other).handCards.end());
        }
        for (std::size_t i = hidden.size(); i > 1; --i)
            std::swap(hidden[i - 1], hidden[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
        std::size_t next = 0;
        for (int other = 0; other < 4; ++other) {
            if (other == seat) continue;
            auto& hand = Seat(other).handCards;
            const std::size_t count = hand.size();
            hand.clear();
            for (std::size_t i = 0; i < count; ++i) Seat(other).AddHandCard(hidden[next++]);
            Seat(other).InitHandCardsDic();
        }
    }
    ~HiddenHandsRedealt() {
        for (int other = 0; other < 4; ++other) {
            Seat(other).handCards = saved[static_cast<std::size_t>(other)];
            Seat(other).InitHandCardsDic();
        }
    }

private:
    std::array<std::vector<Card>, 4> saved;
};


class SimulatedDealsTest : public testing_support::FreshApp, public ::testing::WithParamInterface<platform::GameMode> {
protected:
    // The call `decide` makes with the game's random source rewound afterwards, so that it can be
    // asked again with the hidden hands changed.
    template <class Decide>
    rules::AuctionCall Rehearse(Decide decide) {
        const platform::RandomSource rewind = platform::GameRandom();
        const rules::AuctionCall call = decide();
        platform::GameRandom() = rewind;
        return call;
    }

    void InstallChecks(TableSimulation& simulation) {
        auto& hooks = simulation.hooks;
        hooks.beforeCardChoice = [this](int seat, const std::vector<Card>& legal) {
            auto choose = [&] {
                std::vector<Card> sorted = legal;
                const int position = players::CardPlayAi(Seat(seat).mySimpleAI(), Table()).ChooseCardPosition(sorted);
                return sorted[static_cast<std::size_t>(position)];
            };
            const Card seen = choose();
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_EQ(Text(choose()), Text(seen)) << Position(seat);
        };
        hooks.beforeBid = [this](int seat) {
            auto decide = [seat] {
                return players::CoincheBiddingAi(Seat(seat), Table(), platform::GameRandom()).AiSelectResult_Coinche();
            };
            const rules::AuctionCall seen = Rehearse(decide);
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_TRUE(Rehearse(decide) == seen) << Position(seat);
        };
        hooks.beforeTrumpAnswer = [this](int seat, const Card& turned) {
            auto decide = [seat, turned] { return players::TrumpSelectionAi(Table()).AiSelectResult(Seat(seat), turned); };
            const rules::AuctionCall seen = Rehearse(decide);
            HiddenHandsRedealt redealt(seat, shuffler);
            EXPECT_TRUE(Rehearse(decide) == seen) << Position(seat);
        };
        hooks.afterCardPlayed = [](int seat, const std::vector<Card>& legal, const Card& played) {
            EXPECT_NE(std::find(legal.begin(), legal.end(), played), legal.end())
                << Text(played) << " is not legal for " << Position(seat) << " legal [" << Text(legal) << "]";
        };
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

    // `games` seeded games of `dealsPerGame` deals each; answers the deals that brought in the exchange.
    int PlayGames(platform::GameMode mode, int games, int dealsPerGame) {
        int helpedDeals = 0;
        for (int game = 1; game <= games; ++game) {
            platform::GameRandom().Seed(static_cast<std::uint64_t>(game));
            TableSimulation simulation(mode);
            simulation.keepTranscript = false;
            InstallChecks(simulation);
            simulation.StartGame();
            for (int deal = 0; deal < dealsPerGame; ++deal) {
                SCOPED_TRACE("game seed " + std::to_string(game) + ", deal " + std::to_string(deal));
                const DealOutcome outcome = simulation.PlayDeal();
                helpedDeals += outcome.helped ? 1 : 0;
                CheckOutcome(mode, outcome);
                if (HasFailure()) return helpedDeals;
            }
        }
        return helpedDeals;
    }

    static void CheckOutcome(platform::GameMode mode, const DealOutcome& outcome) {
        const int us = static_cast<int>(Group::US);
        const int them = static_cast<int>(Group::THEM);
        EXPECT_EQ(outcome.roundScore[us] + outcome.roundScore[them], 162);
        EXPECT_EQ(outcome.tricks[us] + outcome.tricks[them], 8);
        EXPECT_EQ(outcome.poolAfter[us], outcome.poolAfter[them]);
        if (mode == platform::GameMode::Belote) {
            // Everything the deal was worth went to the totals or into the pool.
            const bool capot = outcome.tricks[us] == 8 || outcome.tricks[them] == 8;
            const int worth = (capot ? 252 : 162) + outcome.beloteScore[us] + outcome.beloteScore[them];
            EXPECT_EQ(outcome.totalGain[us] + outcome.totalGain[them] + outcome.poolAfter[us] - outcome.poolBefore, worth);
        }
    }

    platform::RandomSource shuffler{0xC0FFEE};
};

TEST_P(SimulatedDealsTest, ComputerGamesKeepTheRules) {
    EXPECT_GT(PlayGames(GetParam(), kGamesPerMode, kDealsPerGame), 0)
        << "no losing streak brought in the exchange: its hands went unchecked";
}

// 100,000 deals per mode: run by the long test configuration (ctest -L long), not by default.
TEST_P(SimulatedDealsTest, DISABLED_HundredThousandDeals) {
    PlayGames(GetParam(), 100'000 / kLongGameDeals, kLongGameDeals);
}

INSTANTIATE_TEST_SUITE_P(BothModes, SimulatedDealsTest,
                         ::testing::Values(platform::GameMode::Belote, platform::GameMode::Coinche),
                         [](const auto& info) { return info.param == platform::GameMode::Belote ? "Belote" : "Coinche"; });

}  // namespace
}  // namespace flow_test
