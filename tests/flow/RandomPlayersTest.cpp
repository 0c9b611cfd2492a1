// Many seeded deals through the round driver with random players at all four seats: random calls in
// the selection and the auction (so every trump, coinche and surcoinche comes up) and random legal
// cards. The legal list must match the rule as players learn it, the trick's winner the plain rule,
// and every deal's points must add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/flow/support/Seats.h"
#include "tests/players/support/CardText.h"
#include "tests/support/FreshApp.h"

namespace flow_test {
namespace {

using flow::NeedKind;
using players_test::Text;
using rules::AuctionCall;
using rules::BidScore;
using rules::Card;
using rules::CardSuit;
using rules::GameController;
using rules::Group;


// Who is winning, worked out from the trick's cards alone.
std::size_t OracleWinner(const std::vector<Card>& trick, CardSuit trump) {
    // The first card sets the suit to follow, so the trick must hold at least one card.
    const CardSuit led = trick[0].cardSuit;
    // True when a is strictly stronger than b. With a trump suit, a trump beats any other card and
    // two trumps compare by the trump ranking. Otherwise the led suit beats the rest, and two
    // discards never beat each other.
    const auto beats = [&](const Card& a, const Card& b) {
        if (rules::IsRealSuit(trump)) {
            if ((a.cardSuit == trump) != (b.cardSuit == trump)) return a.cardSuit == trump;
            if (a.cardSuit == trump) return GameController::TrumpCardRule[a.number] > GameController::TrumpCardRule[b.number];
        }
        if ((a.cardSuit == led) != (b.cardSuit == led)) return a.cardSuit == led;
        if (a.cardSuit != led) return false;
        // At TA each suit uses the trump ranking. Without trumps, and for the side suits of a suit
        // contract, the normal one applies.
        const auto& rank = trump == CardSuit::TA ? GameController::TrumpCardRule : GameController::NormalCardRule;
        return rank[a.number] > rank[b.number];
    };
    std::size_t best = 0;
    // A later card takes over only by being strictly stronger. With Spade as trump, h7 hA s7 hK
    // moves best from 0 to 1 to 2, and hK cannot win it back from the trump.
    for (std::size_t i = 1; i < trick.size(); ++i)
        if (beats(trick[i], trick[best])) best = i;
    return best;
}

// The legal-play rule stated the way players learn it, independent of the per-suit view.
bool OracleLegal(const Card& card, const std::vector<Card>& hand, const std::vector<Card>& trick, CardSuit trump,
                 int seat) {
    // The leader may play any card. This also keeps the read of trick[0] below valid.
    if (trick.empty()) return true;
    const CardSuit led = trick[0].cardSuit;
    const bool suitTrump = rules::IsRealSuit(trump);
    const auto rank = [](const Card& c) { return GameController::TrumpCardRule[c.number]; };
    // Stays 0 while no trump has been played, and in contracts without a trump suit.
    int highestTrumpDown = 0;
    for (const Card& down : trick)
        if (suitTrump && down.cardSuit == trump) highestTrumpDown = std::max(highestTrumpDown, rank(down));
    // False whenever there is no trump suit, so at TA the oracle asks a player to follow suit but
    // never to play higher.
    const bool canOvertrump = std::any_of(hand.begin(), hand.end(), [&](const Card& c) {
        return suitTrump && c.cardSuit == trump && rank(c) > highestTrumpDown;
    });
    const auto holds = [&](CardSuit suit) {
        return std::any_of(hand.begin(), hand.end(), [&](const Card& c) { return c.cardSuit == suit; });
    };

    // Following suit comes before the partner exception below: a winning partner does not free a
    // seat that still holds the led suit.
    if (holds(led)) {
        if (card.cardSuit != led) return false;
        // The duty to go higher applies here only when trump itself was led. A seat following a
        // side suit that someone has trumped may play any card of that suit.
        if (suitTrump && led == trump && canOvertrump) return rank(card) > highestTrumpDown;
        return true;
    }
    // The partner sits two places on, so seat 3 looks for owner 1. While the partner is winning, a
    // seat that cannot follow may discard freely, even if it holds trumps.
    if (trick[OracleWinner(trick, trump)].owner == (seat + 2) % 4) return true;
    if (suitTrump && holds(trump)) {
        if (card.cardSuit != trump) return false;
        // The first to trump a side suit may use any trump. After that a higher one is due if the
        // hand has it, and a seat that cannot go higher must still play a trump.
        if (highestTrumpDown > 0 && canOvertrump) return rank(card) > highestTrumpDown;
        return true;
    }
    return true;
}

// Belote points each group must announce with these hands, or -1 when a seat holds four pairs.
std::array<int, 2> ExpectedBelote(CardSuit trump) {
    std::array<int, 2> points{};
    for (int seat = 0; seat < 4; ++seat) {
        int pairs = 0;
        for (CardSuit suit : rules::kRealSuits) {
            // At TA all four suits can score and in a suit contract only trump. At SA no real suit
            // equals trump, so the result is zero for both groups.
            if (trump != CardSuit::TA && suit != trump) continue;
            // Both cards must sit in the same hand, so this has to run while the hands are still
            // full.
            if (Seat(seat).HasHandCard(Card::Make(suit, 12)) && Seat(seat).HasHandCard(Card::Make(suit, 13))) ++pairs;
        }
        // The -1 tells CheckSettlement to skip the comparison for the whole deal, for both groups.
        if (pairs == 4) return {-1, -1};
        // Partners add up: at TA, one pair in each of their hands gives the group 40.
        points[static_cast<std::size_t>(rules::GroupOfSeat(seat))] += 20 * pairs;
    }
    return points;
}

// The players draw from choices while the driver shuffles from a source of its own. The counters
// build up over all the seeds and are checked once at the end of the test.
class RandomPlayers : public testing_support::FreshApp {
protected:
    // A random call for the seat asked; the driver refuses the ones against the rules, and a pass
    // is always allowed.
    AuctionCall RandomCall(const flow::RoundNeed& need) {
        if (need.kind == NeedKind::TrumpAnswer) {
            // The upper bound of Range is exclusive, so 0 comes up for one value in four and the
            // other three pass.
            if (choices.Range(0, 4) != 0) return AuctionCall::Pass();
            return need.round == rules::SelectRound::Round01
                       ? AuctionCall::Take(CardSuit::Default)
                       : AuctionCall::NameSuit(rules::kRealSuits[static_cast<std::size_t>(choices.Range(0, 4))]);
        }
        const auto& t = Table();
        // Picks 0 to 4 pass, 5 to 7 bid, 8 is a coinche and 9 a surcoinche. The last two are often
        // against the rules at that moment, and PlayDeal then passes instead.
        const int pick = choices.Range(0, 10);
        if (pick < 5) return AuctionCall::Pass();
        if (pick == 8) return AuctionCall::Coinche();
        if (pick == 9) return AuctionCall::Surcoinche();
        // Works in bid steps, not points. With step 3 standing, lowest is 4 and the level falls
        // between 4 and 6. At Generale the cap gives back the standing level, which the driver
        // refuses, so the seat passes.
        const int lowest = t.hasBid ? rules::BidScoreValue(t.bidScore) + 1 : 0;
        const int level = std::min(lowest + choices.Range(0, 3), rules::BidScoreValue(BidScore::Generale));
        return AuctionCall::MakeBid(static_cast<CardSuit>(choices.Range(0, 6)), static_cast<BidScore>(level));
    }

    void CheckLegalList(const flow::RoundNeed& need) {
        const auto& t = Table();
        const auto& hand = Seat(need.seat).handCards;
        ASSERT_FALSE(need.legal.empty());
        // Checks membership card by card, so a legal card left out fails as surely as an illegal
        // one listed.
        for (const Card& card : hand) {
            const bool listed = std::find(need.legal.begin(), need.legal.end(), card) != need.legal.end();
            ASSERT_EQ(listed, OracleLegal(card, hand, t.cardsInDropPool, t.trumpSuit, need.seat))
                << "trump " << rules::SuitName(t.trumpSuit) << ", trick [" << Text(t.cardsInDropPool) << "], seat "
                << need.seat << " holds [" << Text(hand) << "], card " << card << ", legal [" << Text(need.legal) << "]";
        }
    }

    // One deal to its settlement, thrown-in deals dealt again; checks every step on the way.
    void PlayDeal(flow::GameDriver& game) {
        flow::RoundDriver& round = game.Round();
        // Filled at BeginPlay. A thrown-in deal never gets that far, so the values always belong
        // to the deal being settled.
        std::array<int, 2> belote{};
        ASSERT_TRUE(game.Deal().Taken());
        for (;;) {
            const flow::RoundNeed need = round.Next();
            switch (need.kind) {
                case NeedKind::TrumpAnswer:
                case NeedKind::AuctionCall:
                    // The second answer goes to the same seat, which works only because a refused
                    // call leaves the turn where it was.
                    if (!round.Answer(need.seat, RandomCall(need)).Taken()) {
                        ASSERT_TRUE(round.Answer(need.seat, AuctionCall::Pass()).Taken());
                    }
                    break;
                case NeedKind::BeginPlay:
                    ASSERT_TRUE(round.BeginPlay().Taken());
                    // Taken here because trump is settled and no card has been played, so each
                    // pair is still whole in its hand.
                    belote = ExpectedBelote(Table().trumpSuit);
                    break;
                case NeedKind::Card: {
                    CheckLegalList(need);
                    // A failed ASSERT leaves only the helper it stands in, so the caller has to
                    // stop by itself.
                    if (HasFatalFailure()) return;
                    const Card chosen = need.legal[static_cast<std::size_t>(choices.Range(0, static_cast<int>(need.legal.size())))];
                    ASSERT_TRUE(round.PlayCard(need.seat, chosen).verdict.Taken());
                    break;
                }
                case NeedKind::LastTrickCard: ASSERT_TRUE(round.PlayLastTrickCard().verdict.Taken()); break;
                case NeedKind::CollectTrick: {
                    // Refers to the live table, so the winner is compared before CollectTrick
                    // takes the trick away.
                    const auto& trick = Table().cardsInDropPool;
                    ASSERT_EQ(Table().maxCardNow->owner, trick[OracleWinner(trick, Table().trumpSuit)].owner)
                        << "trick [" << Text(trick) << "] trump " << rules::SuitName(Table().trumpSuit);
                    ASSERT_TRUE(round.CollectTrick());
                    break;
                }
                case NeedKind::Settle: CheckSettlement(round, belote); return;
                case NeedKind::ThrownIn: ASSERT_TRUE(game.Deal().Taken()); break;
                // A deal is under way from the first line of the loop, and Settle returns from it,
                // so neither need should ever come up here.
                case NeedKind::Deal:
                case NeedKind::DealOver: FAIL() << "the deal stopped at " << flow::NeedKindName(need.kind); return;
            }
        }
    }

    void CheckSettlement(flow::RoundDriver& round, const std::array<int, 2>& belote) {
        auto& t = Table();
        const bool coinche = t.gameMode == platform::GameMode::Coinche;
        ASSERT_EQ(t.hasBeenDropCardNum, 32);
        // The round scores make 162 even for a capot; the 252 appears only in what Settle pays
        // out.
        EXPECT_EQ(t.UsRoundScoreNow + t.TheirRoundScoreNow, 162);
        EXPECT_EQ(t.UsWinRoudNum + t.TheirWinRoudNum, 8);
        // Index 0 belongs to THEM and index 1 to US.
        if (belote[0] >= 0) {
            EXPECT_EQ(t.TheirBeloteScore, belote[0]);
            EXPECT_EQ(t.UsBeloteScore, belote[1]);
        }
        if (coinche) {
            int tricks = 0;
            // The map may list only seats that have won a trick, so an entry of zero is an error.
            for (const auto& [seat, won] : t.RoundWinMap) {
                EXPECT_GT(won, 0) << "seat " << seat;
                tricks += won;
            }
            EXPECT_EQ(tricks, 8);
            EXPECT_EQ(t.TricksWonBySeat(0) + t.TricksWonBySeat(2), t.UsWinRoudNum);
        }

        // Copied before Settle, because t refers to the live table and the totals and pool change
        // there.
        const int usBefore = t.UsTotalScore, themBefore = t.TheirTotalScore, poolBefore = t.UsScorePool;
        const int belotes = t.UsBeloteScore + t.TheirBeloteScore;
        // Reads THEM when nobody made a capot, so it means something only together with capot.
        const Group capotGroup = t.UsWinRoudNum == 8 ? Group::US : Group::THEM;
        const bool capot = t.UsWinRoudNum == 8 || t.TheirWinRoudNum == 8;
        const auto result = round.Settle();
        ASSERT_TRUE(result);

        EXPECT_EQ(t.UsScorePool, t.TheirScorePool);
        EXPECT_GE(t.UsTotalScore - usBefore, 0);
        EXPECT_GE(t.TheirTotalScore - themBefore, 0);
        const int gained = (t.UsTotalScore - usBefore) + (t.TheirTotalScore - themBefore);
        // The pool change may be negative. If a waiting 81 is paid out in a deal without belote,
        // gained is 243 and the pool falls by 81, which again makes 162.
        if (!coinche) {
            // Nothing is created or lost: the deal's points end up in the totals or in the pool.
            EXPECT_EQ(gained + (t.UsScorePool - poolBefore), (capot ? 252 : 162) + belotes);
            if (t.UsScorePool > poolBefore) ++hung;
            if (capot) {
                ++capots;
                EXPECT_TRUE(result->capot);
                // A capot also collects whatever was waiting in the pool.
                EXPECT_GE(result->credit[rules::At(capotGroup)], 252 + poolBefore);
            }
        } else {
            EXPECT_EQ(t.UsScorePool, poolBefore);
            if (t.hasSurCoinche) ++surcoinches;
            if (t.trumpSuit == CardSuit::TA || t.trumpSuit == CardSuit::SA) ++noSuitContracts;
        }
    }

    platform::RandomSource choices;
    platform::MemoryPreferenceStore preferences;
    int capots = 0;
    int hung = 0;
    int surcoinches = 0;
    int noSuitContracts = 0;
};

TEST_F(RandomPlayers, EveryDealKeepsTheRules) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        platform::AppContext::Reset();
        choices.Seed(seed);
        // Seeded alike but separate from choices, so drawing more or fewer random calls does not
        // by itself shift the shuffles.
        platform::RandomSource deals(seed);
        // Seeds divisible by three play Coinche: 50 games against 100 of Belote, six deals each.
        const auto mode = seed % 3 == 0 ? platform::GameMode::Coinche : platform::GameMode::Belote;
        flow::GameDriver game(flow::GameSetup{mode, 1 << 30, false}, deals, preferences, nullptr);
        game.StartGame();
        for (int deal = 0; deal < 6; ++deal) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", deal " + std::to_string(deal));
            PlayDeal(game);
            // After a fatal failure the round is stuck halfway, so the remaining deals would only
            // repeat the error.
            if (HasFatalFailure()) return;
            game.NextDeal();
        }
    }
    // The sample is big enough to reach the rare outcomes.
    EXPECT_GT(capots, 0);
    // If a counter stayed at zero, the checks for that outcome would have passed without ever
    // running.
    EXPECT_GT(hung, 0);
    EXPECT_GT(surcoinches, 0);
    EXPECT_GT(noSuitContracts, 0);
}

}  // namespace
}  // namespace flow_test
