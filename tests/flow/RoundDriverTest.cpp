// The round driver refuses what the rules do not allow and changes nothing then; it moves the first
// player on after a throw-in, plays the last trick itself, and answers every need in order.
#include <gtest/gtest.h>

#include <functional>

#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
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
using rules::CardSuit;


// What a refused answer must leave as it was.
struct Snapshot {
    // The four hands in seat order, each closed by a bar, so a card that moved from one seat to
    // another shows up as well as a lost one.
    std::string hands;
    std::string trick;
    int dropped;
    BidScore bid;
    CardSuit bidSuit;
    bool coinche;
    CardSuit trump;
    // Kept with the seat so that a refusal which quietly passed the turn on is noticed.
    NeedKind need;
    int needSeat;
    // Compares every field, so one added later is covered as soon as Take fills it.
    bool operator==(const Snapshot&) const = default;
};

class RoundDriverTest : public testing_support::FreshApp {
protected:
    // Replaces any earlier game, so a test may call it once per seed or mode. Until the first call
    // game is null and Round() must not be used.
    void Start(platform::GameMode mode, std::uint64_t seed) {
        random.Seed(seed);
        game = std::make_unique<flow::GameDriver>(flow::GameSetup{mode, 501, false}, random, preferences, nullptr);
        game->StartGame();
        ASSERT_TRUE(game->Deal().Taken());
    }
    // Looks the round up anew each time, because a reference kept across Start would point into
    // the destroyed game.
    flow::RoundDriver& Round() { return game->Round(); }

    // Asks Next twice, as the tests also do between steps. They rely on it giving the same answer
    // until a step is taken.
    Snapshot Take() {
        std::string hands;
        for (int seat = 0; seat < 4; ++seat) hands += Text(Seat(seat).handCards) + "|";
        const auto& t = Table();
        return {hands, Text(t.cardsInDropPool), t.hasBeenDropCardNum, t.bidScore, t.bidSuit, t.hasCoinche, t.trumpSuit,
                Round().Next().kind, Round().Next().seat};
    }

    // Answers with the computer until `until` holds for the need (or the deal ends), dealing again
    // after a throw-in.
    void AdvanceUntil(const std::function<bool(const flow::RoundNeed&)>& until) {
        // The condition is tested before each step, so nothing moves if it already holds.
        while (!until(Round().Next())) {
            if (Round().Next().kind == NeedKind::ThrownIn) {
                ASSERT_TRUE(game->Deal().Taken());
            } else if (!Round().StepWithComputer()) {
                // The computer has no further step. The caller cannot tell this from success, so
                // it has to check the need it ends up with.
                return;
            }
        }
    }

    platform::RandomSource random;
    platform::MemoryPreferenceStore preferences;
    // Declared after random and preferences and therefore destroyed before them, so the game never
    // outlives what it was built with.
    std::unique_ptr<flow::GameDriver> game;
};

// The attempt is stored as a function so that it runs inside the loop, after the snapshot, and not
// while the table of cases is being built.
struct Refusal {
    const char* what;
    std::function<flow::Verdict()> answer;
};

TEST_F(RoundDriverTest, RefusedCardsLeaveTheTableUntouched) {
    Start(platform::GameMode::Belote, 3);
    // Into the second trick, a follower to move: some of its cards are legal, some not.
    AdvanceUntil([](const flow::RoundNeed& need) {
        // Fewer legal cards than cards in hand means at least one held card is illegal, which the
        // search for illegal below depends on.
        return need.kind == NeedKind::Card && !Table().cardsInDropPool.empty() &&
               need.legal.size() < Seat(need.seat).handCards.size();
    });
    ASSERT_EQ(Round().Next().kind, NeedKind::Card);
    const int mover = Round().Next().seat;
    const auto& legal = Round().Next().legal;
    rules::Card illegal;
    for (const rules::Card& card : Seat(mover).handCards)
        if (std::find(legal.begin(), legal.end(), card) == legal.end()) illegal = card;
    rules::Card notHeld;
    // Walks the whole deck and keeps the last card the mover lacks. There is always one, as a hand
    // is far smaller than 32 cards.
    for (int index = 0; index < 32; ++index)
        if (!Seat(mover).HasHandCard(rules::Card::FromDeckIndex(index))) notHeld = rules::Card::FromDeckIndex(index);

    const Refusal refusals[] = {
        {"a card the seat does not hold", [&] { return Round().PlayCard(mover, notHeld).verdict; }},
        {"a card against the rules", [&] { return Round().PlayCard(mover, illegal).verdict; }},
        {"another seat's card out of turn",
         [&] {
             // The card offered is one this seat really holds, so holding it cannot be the ground
             // for refusal.
             const int other = rules::NextSeatOf(mover);
             return Round().PlayCard(other, Seat(other).handCards.front()).verdict;
         }},
        {"a call during the tricks", [&] { return Round().Answer(mover, AuctionCall::Pass()); }},
        {"a trick collected early",
         [&] {
             // CollectTrick does not answer with a Verdict, so its result is turned into one: an
             // empty Verdict counts as taken, one with a text as refused.
             return Round().CollectTrick() ? flow::Verdict{} : flow::Verdict{"refused"};
         }},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.what);
        // A new capture for each row, so the count of exactly one warning belongs to that row's
        // refusal alone.
        platform::LogCapture log;
        const Snapshot before = Take();
        EXPECT_FALSE(row.answer().Taken());
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(log.CountAt(platform::LogLevel::Warning), 1);
    }
    // The mover can still play after all the refusals, so none of them used up its turn.
    EXPECT_TRUE(Round().PlayCard(mover, legal.front()).verdict.Taken());
}

TEST_F(RoundDriverTest, RefusedAuctionCallsLeaveTheAuctionUntouched) {
    // Find a seed whose first speaker opens, then test the answers of the next seat against it.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        platform::AppContext::Reset();
        Start(platform::GameMode::Coinche, seed);
        if (!Round().StepWithComputer()) continue;
        // Needing an AuctionCall next makes sure the auction is still open, so the following seat
        // has something to answer.
        if (Table().hasBid && Table().bidScore < BidScore::S160 && Round().Next().kind == NeedKind::AuctionCall) break;
    }
    ASSERT_TRUE(Table().hasBid);
    const int bidder = Table().hasBidPlayerIndex;
    const int next = Round().Next().seat;
    ASSERT_EQ(next, rules::NextSeatOf(bidder));
    // A copy, used to build a bid that equals the standing one exactly.
    const BidScore standing = Table().bidScore;

    // Each row should break a rule without help from another. The suitless bid, for instance, is a
    // Capot, above a standing bid the search kept under S160, so its level cannot be what gets it
    // refused.
    const Refusal refusals[] = {
        {"a bid lower than the standing one",
         [&] { return Round().Answer(next, AuctionCall::MakeBid(CardSuit::Heart, BidScore::S80)); }},
        {"a bid equal to the standing one",
         [&] { return Round().Answer(next, AuctionCall::MakeBid(CardSuit::Club, standing)); }},
        {"a coinche by the bidding side",
         [&] { return Round().Answer(rules::PartnerSeatOf(next), AuctionCall::Coinche()); }},
        {"the bidder's partner speaking out of turn",
         [&] { return Round().Answer(rules::PartnerSeatOf(bidder), AuctionCall::Pass()); }},
        {"a surcoinche of an uncoinched contract",
         [&] { return Round().Answer(next, AuctionCall::Surcoinche()); }},
        {"a trump selection answer in the auction",
         [&] { return Round().Answer(next, AuctionCall::Take(CardSuit::Heart)); }},
        {"no suit", [&] { return Round().Answer(next, AuctionCall::MakeBid(CardSuit::Default, BidScore::Capot)); }},
        {"a card during the auction",
         [&] { return Round().PlayCard(next, Seat(next).handCards.front()).verdict; }},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.what);
        const Snapshot before = Take();
        EXPECT_FALSE(row.answer().Taken());
        EXPECT_TRUE(Take() == before);
    }
    // The opponents may coinche.
    EXPECT_TRUE(Round().Answer(next, AuctionCall::Coinche()).Taken());
    EXPECT_TRUE(Table().hasCoinche);
    // A coinche does not close the auction at once: a surcoinche round follows.
    EXPECT_EQ(Round().Next().round, rules::SelectRound::RoundSurCoinche);
}

TEST_F(RoundDriverTest, SelectionRefusesCallsOfTheWrongPass) {
    Start(platform::GameMode::Belote, 11);
    const int first = Round().Next().seat;
    // Copied now, since the turned card goes into the taker's hand later in the test.
    const CardSuit turned = Round().TurnedCard()->cardSuit;
    // Naming a suit belongs to the second pass and a bid to the Coinche auction. The turn stays
    // with first, as the four passes below start from that seat.
    EXPECT_FALSE(Round().Answer(first, AuctionCall::NameSuit(CardSuit::Spade)).Taken());
    EXPECT_FALSE(Round().Answer(first, AuctionCall::MakeBid(CardSuit::Spade, BidScore::S80)).Taken());
    // Four passes in table order bring the question back to first, now in the second pass.
    for (int seat = first, asked = 0; asked < 4; ++asked, seat = rules::NextSeatOf(seat))
        ASSERT_TRUE(Round().Answer(seat, AuctionCall::Pass()).Taken());
    ASSERT_EQ(Round().Next().round, rules::SelectRound::Round02);
    // Taking the turned card is open only in the first pass, and a selection answer must name a
    // real suit, so TA is refused too.
    EXPECT_FALSE(Round().Answer(first, AuctionCall::Take(turned)).Taken());
    EXPECT_FALSE(Round().Answer(first, AuctionCall::NameSuit(CardSuit::TA)).Taken());
    // The second pass may name the turned card's suit; the rest of the deal goes to the taker.
    ASSERT_TRUE(Round().Answer(first, AuctionCall::NameSuit(turned)).Taken());
    EXPECT_EQ(Table().trumpSuit, turned);
    EXPECT_EQ(Round().Next().kind, NeedKind::BeginPlay);
    const auto& packets = Round().Packets();
    // The packet at index 8 is the turned card itself, recorded as going to the taker.
    EXPECT_TRUE(packets[8].turnedCard);
    EXPECT_EQ(packets[8].seat, first);
    // Eight cards everywhere shows that the taker's share was cut to allow for the turned card.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Seat(seat).handCards.size(), 8u) << seat;
}

TEST_F(RoundDriverTest, BothThrowInsMoveTheFirstPlayerOn) {
    for (platform::GameMode mode : {platform::GameMode::Belote, platform::GameMode::Coinche}) {
        SCOPED_TRACE(mode == platform::GameMode::Belote ? "Belote" : "Coinche");
        platform::AppContext::Reset();
        Start(mode, 5);
        // Read before anyone answers, because the throw-in itself moves this index.
        const int first = Table().firstMovePlayerIndex;
        // Belote asks all four seats twice before giving up the deal, Coinche only once.
        const int passes = mode == platform::GameMode::Belote ? 8 : 4;
        for (int answer = 0; answer < passes; ++answer)
            ASSERT_TRUE(Round().Answer(Round().Next().seat, AuctionCall::Pass()).Taken());
        EXPECT_EQ(Round().Next().kind, NeedKind::ThrownIn);
        // The move happens at the throw-in, before the next deal. The remainder wraps it, so seat
        // 3 is followed by seat 0.
        EXPECT_EQ(Table().firstMovePlayerIndex, (first + 1) % 4);
        for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Seat(seat).handCards.empty());
        ASSERT_TRUE(game->Deal().Taken());
        // Read after the new deal. The fallback of -1 matches no seat, so a key that was never
        // written fails the check.
        EXPECT_EQ(preferences.GetInt(rules::GameController::kFirstMoveIndexKey, -1), (first + 1) % 4);
        EXPECT_EQ(Round().Next().seat, (first + 1) % 4);
    }
}

TEST_F(RoundDriverTest, TheLastTrickPlaysItselfAndTheDealSettles) {
    Start(platform::GameMode::Coinche, 21);
    // Every earlier need is handled by the computer. If it stopped too soon, the first assertion
    // in the loop below would catch it.
    AdvanceUntil([](const flow::RoundNeed& need) { return need.kind == NeedKind::LastTrickCard; });
    // One pass per seat. The refused card must leave the need as it was, or the driver could not
    // play that same card right after.
    for (int card = 0; card < 4; ++card) {
        ASSERT_EQ(Round().Next().kind, NeedKind::LastTrickCard);
        // Nobody chooses: a card answer is refused, the driver plays the only card.
        EXPECT_FALSE(Round().PlayCard(Round().Next().seat, Round().Next().legal.front()).verdict.Taken());
        EXPECT_TRUE(Round().PlayLastTrickCard().verdict.Taken());
    }
    ASSERT_EQ(Round().Next().kind, NeedKind::CollectTrick);
    const auto trick = Round().CollectTrick();
    ASSERT_TRUE(trick);
    // The winner is told twice, in the answer and on the table, and the two must agree.
    EXPECT_EQ(Table().LastRoundWinner, trick->winner);
    ASSERT_EQ(Round().Next().kind, NeedKind::Settle);
    // Checked before Settle, while the table still shows the points as the tricks left them.
    EXPECT_EQ(Table().UsRoundScoreNow + Table().TheirRoundScoreNow, 162);
    EXPECT_TRUE(Round().Settle());
    // Settling uses up the need, so the round then asks for nothing more from this deal.
    EXPECT_EQ(Round().Next().kind, NeedKind::DealOver);
}

}  // namespace
}  // namespace flow_test
