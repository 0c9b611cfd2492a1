// Many seeded deals played with random legal cards by all four seats: the rules must hold on every one.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/AppContext.h"
#include "rules/BeloteRule.h"
#include "rules/SimpleAI.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::Card;
using rules::CardSuit;
using rules::GameController;
using rules::Group;

// Who is winning, worked out from the trick's cards alone.
std::size_t OracleWinner(const std::vector<Card>& trick, CardSuit trump) {
    // The trick must hold at least one card: its first card sets the led suit. OracleLegal returns
    // on an empty trick before it gets here.
    const CardSuit led = trick[0].cardSuit;
    const auto beats = [&](const Card& a, const Card& b) {
        // With a real trump suit, a trump beats any other card and two trumps compare by
        // TrumpCardRule. Two non-trumps fall through to the led-suit tests below.
        if (rules::IsRealSuit(trump)) {
            if ((a.cardSuit == trump) != (b.cardSuit == trump)) return a.cardSuit == trump;
            if (a.cardSuit == trump) return GameController::TrumpCardRule[a.number] > GameController::TrumpCardRule[b.number];
        }
        if ((a.cardSuit == led) != (b.cardSuit == led)) return a.cardSuit == led;
        if (a.cardSuit != led) return false;
        // Under TA the led suit is ranked in trump order. Under SA, or for plain cards beside a
        // real trump, the normal order applies.
        const auto& rank = trump == CardSuit::TA ? GameController::TrumpCardRule : GameController::NormalCardRule;
        return rank[a.number] > rank[b.number];
    };
    std::size_t best = 0;
    // Keeps a running best. With hearts as trump and the trick sA sT h7 sK, index 2 takes over at
    // h7 and sK cannot win it back.
    for (std::size_t i = 1; i < trick.size(); ++i)
        if (beats(trick[i], trick[best])) best = i;
    return best;
}

// The legal-play rule stated the way players learn it, independent of the per-suit view.
bool OracleLegal(const Card& card, const std::vector<Card>& hand, const std::vector<Card>& trick, CardSuit trump,
                 int seat) {
    if (trick.empty()) return true;
    const CardSuit led = trick[0].cardSuit;
    const bool suitTrump = rules::IsRealSuit(trump);
    const auto rank = [](const Card& c) { return GameController::TrumpCardRule[c.number]; };
    // Stays 0 while no trump is down, or when trump is not a real suit; the over-trump test near
    // the end reads 0 that way.
    int highestTrumpDown = 0;
    for (const Card& down : trick)
        if (suitTrump && down.cardSuit == trump) highestTrumpDown = std::max(highestTrumpDown, rank(down));
    const bool canOvertrump = std::any_of(hand.begin(), hand.end(), [&](const Card& c) {
        return suitTrump && c.cardSuit == trump && rank(c) > highestTrumpDown;
    });
    const auto holds = [&](CardSuit suit) {
        return std::any_of(hand.begin(), hand.end(), [&](const Card& c) { return c.cardSuit == suit; });
    };

    // Following suit comes before the partner exception, so when trumps are led a player who can
    // go higher must do so even if the partner is winning.
    if (holds(led)) {
        if (card.cardSuit != led) return false;
        if (suitTrump && led == trump && canOvertrump) return rank(card) > highestTrumpDown;
        return true;
    }
    // A player without the led suit is free when the partner holds the trick. This relies on each
    // card's owner; for seat 3 the partner is (3 + 2) % 4 = 1.
    if (trick[OracleWinner(trick, trump)].owner == (seat + 2) % 4) return true;
    // The player must trump here, and go above the highest trump down if the hand can. Holding
    // only lower trumps still means playing one of them.
    if (suitTrump && holds(trump)) {
        if (card.cardSuit != trump) return false;
        if (highestTrumpDown > 0 && canOvertrump) return rank(card) > highestTrumpDown;
        return true;
    }
    return true;
}

class RandomDeals : public RulesFixture {
protected:
    // Shuffles by swapping each position, from the last down, with a random one at or below it.
    // The cards then go out one at a time from firstSeat, and the seeded source makes the deal
    // repeatable.
    void DealShuffled(int firstSeat) {
        std::vector<Card> deck;
        for (int index = 0; index < Card::kDeckSize; ++index) deck.push_back(Card::FromDeckIndex(index));
        auto& random = platform::GameRandom();
        for (int i = Card::kDeckSize - 1; i > 0; --i)
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(random.RangeInclusive(0, i))]);
        for (int seat = 0; seat < 4; ++seat) Seat(seat).handCards.clear();
        for (int i = 0; i < Card::kDeckSize; ++i) Seat((firstSeat + i) % 4).AddHandCard(deck[static_cast<std::size_t>(i)]);
    }

    // Belote points each group must announce with these hands, or -1 when a seat holds four pairs.
    std::array<int, 2> ExpectedBelote(CardSuit trump) {
        // Must run before play, since it reads full hands. Under TA each suit's pair counts, under
        // a real trump only that suit's, under SA none. Two pairs at seat 0 and one at seat 2 give
        // their group 60.
        std::array<int, 2> points{};
        for (int seat = 0; seat < 4; ++seat) {
            int pairs = 0;
            for (CardSuit suit : rules::kRealSuits) {
                if (trump != CardSuit::TA && suit != trump) continue;
                if (Seat(seat).HasHandCard(Card::Make(suit, 12)) && Seat(seat).HasHandCard(Card::Make(suit, 13))) ++pairs;
            }
            if (pairs == 4) return {-1, -1};
            points[static_cast<std::size_t>(rules::GroupOfSeat(seat))] += 20 * pairs;
        }
        return points;
    }

    // Plays eight tricks and checks the rules after each card and trick. A failed ASSERT leaves
    // only this method, so the caller has to test HasFatalFailure.
    void PlayDeal() {
        auto& t = Table();
        auto& random = platform::GameRandom();
        t.nowMovePlayerIndex = t.firstMovePlayerIndex;
        for (int trick = 0; trick < 8; ++trick) {
            for (int turn = 0; turn < 4; ++turn) {
                const int seat = t.nowMovePlayerIndex;
                rules::PlayerInfo& player = Seat(seat);
                const auto legal = player.mySimpleAI().LimitHandCards();
                ASSERT_FALSE(legal.empty());
                for (const Card& card : player.handCards) {
                    const bool listed = std::find(legal.begin(), legal.end(), card) != legal.end();
                    // Compares both ways for each card in the hand: a legal card left out fails
                    // just as an illegal card let in does.
                    ASSERT_EQ(listed, OracleLegal(card, player.handCards, t.cardsInDropPool, t.trumpSuit, seat))
                        << "trump " << rules::SuitName(t.trumpSuit) << ", trick [" << Text(t.cardsInDropPool)
                        << "], seat " << seat << " holds [" << Text(player.handCards) << "], card " << card
                        << ", legal [" << Text(legal) << "]";
                }
                const Card chosen = legal[static_cast<std::size_t>(random.Range(0, static_cast<int>(legal.size())))];
                ASSERT_TRUE(player.mySimpleAI().DropCard(chosen));
                t.UpdateMaxCardNow(t.cardsInDropPool.back());
                // A seat enters the last trick with a single card, so the first card of any pair
                // has been played by then.
                if (trick < 7) rules::BeloteRule::Check(player, chosen, t);
                t.nowMovePlayerIndex = (seat + 1) % 4;
            }
            ASSERT_EQ(t.hasBeenDropCardNum, 4 * (trick + 1));
            // Runs before the trick is scored and the next one started, because the oracle needs
            // these four cards still in the pool.
            ASSERT_EQ(t.maxCardNow->owner, t.cardsInDropPool[OracleWinner(t.cardsInDropPool, t.trumpSuit)].owner)
                << "trick [" << Text(t.cardsInDropPool) << "] trump " << rules::SuitName(t.trumpSuit);
            t.ComputerScoreAfterRound();
            t.StartNextTrick();
        }
    }
};

TEST_F(RandomDeals, EveryDealKeepsTheRules) {
    const CardSuit suits[] = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond, CardSuit::TA, CardSuit::SA};
    int capots = 0;
    int hung = 0;
    // 150 seeds of six deals make 900 deals; every third seed plays Coinche, which gives 300 of
    // them.
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        platform::GameRandom().Seed(seed);
        auto& t = Table();
        t.ReinitializeData_newGame();
        // ReinitializeData_newGame keeps the pools, so they are emptied here; otherwise points
        // hung under one seed would leak into the next.
        t.UsScorePool = t.TheirScorePool = 0;
        t.gameMode = seed % 3 == 0 ? platform::GameMode::Coinche : platform::GameMode::Belote;
        t.RandomIndex(std::nullopt, platform::GameRandom());
        for (int deal = 0; deal < 6; ++deal) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", deal " + std::to_string(deal));
            auto& random = platform::GameRandom();
            const bool coinche = t.gameMode == platform::GameMode::Coinche;
            // The order of suits matters: Range leaves out its upper bound, so Belote draws from
            // the first four and only Coinche reaches TA and SA.
            t.trumpSuit = suits[random.Range(0, coinche ? 6 : 4)];
            t.hasTrumpCardPlayerIndex = random.Range(0, 4);
            if (coinche) {
                t.bidScore = static_cast<rules::BidScore>(random.Range(0, 11));
                t.hasCoinche = random.Range(0, 4) == 0;
                t.hasSurCoinche = t.hasCoinche && random.Range(0, 2) == 0;
            }
            DealShuffled(t.firstMovePlayerIndex);
            const auto belote = ExpectedBelote(t.trumpSuit);

            PlayDeal();
            if (HasFatalFailure()) return;

            ASSERT_EQ(t.hasBeenDropCardNum, 32);
            // Holds for all trump modes. A capot still counts 162 at this point; the 252 appears
            // only in the settlement.
            EXPECT_EQ(t.UsRoundScoreNow + t.TheirRoundScoreNow, 162);
            EXPECT_EQ(t.UsWinRoudNum + t.TheirWinRoudNum, 8);
            if (belote[0] >= 0) {
                EXPECT_EQ(t.TheirBeloteScore, belote[0]);
                EXPECT_EQ(t.UsBeloteScore, belote[1]);
            }
            if (coinche) {
                int tricks = 0;
                for (const auto& [seat, won] : t.RoundWinMap) {
                    EXPECT_GT(won, 0) << "seat " << seat;
                    tricks += won;
                }
                EXPECT_EQ(tricks, 8);
                EXPECT_EQ(t.TricksWonBySeat(0) + t.TricksWonBySeat(2), t.UsWinRoudNum);
            }

            const int usBefore = t.UsTotalScore, themBefore = t.TheirTotalScore, poolBefore = t.UsScorePool;
            const int belotes = t.UsBeloteScore + t.TheirBeloteScore;
            // Means something only when capot is true; on any other deal it just falls to THEM.
            const Group capotGroup = t.UsWinRoudNum == 8 ? Group::US : Group::THEM;
            const bool capot = t.UsWinRoudNum == 8 || t.TheirWinRoudNum == 8;
            // Clears what the previous deal recorded, so score and capot below can only come from
            // this settlement. The table keeps pointing at the same object.
            sheet = {};
            t.ComputeSettlementScore();

            EXPECT_EQ(t.UsScorePool, t.TheirScorePool);
            const int gained = (t.UsTotalScore - usBefore) + (t.TheirTotalScore - themBefore);
            EXPECT_GE(t.UsTotalScore - usBefore, 0);
            EXPECT_GE(t.TheirTotalScore - themBefore, 0);
            // If 81 points wait in the pool and this deal pays them out without belotes, gained is
            // 243 and the pool changes by -81, which leaves 162.
            if (!coinche) {
                // Nothing is created or lost: the deal's points end up in the totals or in the pool.
                EXPECT_EQ(gained + (t.UsScorePool - poolBefore), (capot ? 252 : 162) + belotes);
                if (t.UsScorePool > poolBefore) ++hung;
                if (capot) {
                    ++capots;
                    ASSERT_TRUE(sheet.score.has_value());
                    const int credited = capotGroup == Group::US ? sheet.score->first : sheet.score->second;
                    // A lower bound, because belote points may come on top of the 252 and the
                    // pool.
                    EXPECT_GE(credited, 252 + poolBefore);
                    EXPECT_TRUE(sheet.capot);
                }
            } else {
                EXPECT_EQ(t.UsScorePool, poolBefore);
            }
            // Moves the first player on and keeps totals and pools, so points hung in this deal
            // are at stake in the next.
            t.ReinitializeData_nextGame();
        }
    }
    // The sample is big enough to reach the rare outcomes.
    EXPECT_GT(capots, 0);
    // Without these two checks the capot and pool branches could go unvisited and the test would
    // still pass.
    EXPECT_GT(hung, 0);
}

}  // namespace
}  // namespace rules_test
