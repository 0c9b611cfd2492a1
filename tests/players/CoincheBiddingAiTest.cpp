// The computer in the Coinche auction: suit bids from 34 trump points, the jack and ace openings,
// and the coinche and surcoinche tests.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/AppContext.h"
#include "players/decisions/CoincheBiddingAi.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {
namespace {

using rules::BidScore;
using rules::CardSuit;
using rules::SelectRound;

// Each test writes a standing bid into the shared table, deals seat 1 a hand and asks a newly
// built bidding object for one decision. FixedBids goes through AiSelectResult_Coinche, the whole
// answer to the auction, while the later tests call the suit bid, the coinche test and the
// surcoinche test on their own. Table and seats outlive a row, so every row has to rewrite the bid
// and the hand before it asks. Seats 1 and 3 are partners against 0 and 2, which decides what a
// bidder number means in the cases.
class CoincheBiddingAiTest : public DecisionFixture {
protected:
    // A standing bid by `bidder`, or none with BidScore::Default.
    void Standing(int bidder, CardSuit suit, BidScore score) {
        // Hands, the round and the coinche player's index are left alone, so a test that depends
        // on them sets them itself.
        auto& table = Table();
        table.bidScore = score;
        // With no bid the suit is forced to Default, so a case cannot leave a suit standing
        // without a score.
        table.bidSuit = score == BidScore::Default ? CardSuit::Default : suit;
        table.hasBid = score != BidScore::Default;
        // Written even when there is no bid; the index means something only while hasBid is true.
        table.hasBidPlayerIndex = bidder;
        // Cleared on every call, so a test that wants a coinche in force must set it after calling
        // Standing.
        table.hasCoinche = false;
        table.hasSurCoinche = false;
    }

    players::CoincheBiddingAi Ai(int seat) { return players::CoincheBiddingAi(Seat(seat), Table(), platform::GameRandom()); }
};

struct BidCase {
    const char* what;
    SelectRound round;
    const char* hand;
    int bidder;  // of the standing bid
    // Has no effect when standing is Default, because Standing then drops it.
    CardSuit standingSuit;
    BidScore standing;
    rules::AuctionCall expected;
};

// Each row is asked once, so it has to be a hand whose answer does not hang on the random draw. In
// the 34-point row the jack and nine of hearts give 20 + 14 = 34, and four cards with no outside
// ace give level 4 - 2 + 0 = 2, that is 100. This does not beat the standing 100, and one jack is
// too little for a coinche, so the seat passes. In the last row three jacks would bid only 90
// against 120, but with two clubs they do carry the coinche.
TEST_F(CoincheBiddingAiTest, FixedBids) {
    // clang-format off
    const BidCase cases[] = {
        {"four aces and no bid: no trump at 100", SelectRound::Round01, "sA hA cA dA s7 h8 c8 d7", 0, CardSuit::Default,
         BidScore::Default, rules::AuctionCall::MakeBid(CardSuit::SA, BidScore::S100)},
        {"four aces over 100: no bid, no coinche, a pass", SelectRound::Round02, "sA hA cA dA s7 h8 c8 d7", 0,
         CardSuit::Heart, BidScore::S100, rules::AuctionCall::Pass()},
        {"four jacks and no bid: all trumps at 100", SelectRound::Round01, "sJ hJ cJ dJ s7 h8 c8 d7", 0,
         CardSuit::Default, BidScore::Default, rules::AuctionCall::MakeBid(CardSuit::TA, BidScore::S100)},
        {"two aces and no bid: no trump at 80", SelectRound::Round01, "sA hA c7 c8 d7 d8 s8 h7", 0, CardSuit::Default,
         BidScore::Default, rules::AuctionCall::MakeBid(CardSuit::SA, BidScore::S80)},
        {"three jacks and no bid: all trumps at 80", SelectRound::Round01, "sJ hJ cJ c8 d7 d8 s8 h7", 0,
         CardSuit::Default, BidScore::Default, rules::AuctionCall::MakeBid(CardSuit::TA, BidScore::S80)},
        {"three aces over 80: no trump at 90", SelectRound::Round02, "sA hA cA c8 d7 d8 s8 h7", 0, CardSuit::Club,
         BidScore::S80, rules::AuctionCall::MakeBid(CardSuit::SA, BidScore::S90)},
        {"three jacks over 80: all trumps at 90", SelectRound::Round02, "sJ hJ cJ c8 d7 d8 s8 h7", 0, CardSuit::Club,
         BidScore::S80, rules::AuctionCall::MakeBid(CardSuit::TA, BidScore::S90)},
        {"a 34-point suit that only reaches 100 under a 100: the coinche test, then a pass", SelectRound::Round02,
         "hJ h9 h8 h7 s8 s7 c8 d8", 0, CardSuit::Spade, BidScore::S100, rules::AuctionCall::Pass()},
        {"nothing in stage 1: a pass, never a coinche", SelectRound::Round01, "hJ s9 c8 d7 s8 s7 c7 d8", 0,
         CardSuit::Default, BidScore::Default, rules::AuctionCall::Pass()},
        {"nothing to bid in stage 2 with three jacks over a club 120: coinche", SelectRound::Round02,
         "sJ hJ cJ c8 d7 d8 s8 h7", 0, CardSuit::Club, BidScore::S120, rules::AuctionCall::Coinche()},
    };
    // clang-format on
    for (const auto& row : cases) {
        // BidScoreValue gives the step on the bidding scale, not the points: 80 shows as 0 and 110
        // as 3.
        SCOPED_TRACE(std::string(row.what) + ": hand [" + row.hand + "], standing " +
                     std::to_string(rules::BidScoreValue(row.standing)) + " " +
                     std::string(rules::SuitName(row.standingSuit)) + " by " + std::to_string(row.bidder));
        Standing(row.bidder, row.standingSuit, row.standing);
        Table().SelectRound = row.round;
        Deal(1, row.hand);
        EXPECT_EQ(Ai(1).AiSelectResult_Coinche(), row.expected);
    }
}

// Hearts count 20 + 14 + 11 + 0 = 45. The drawn level runs from the lowest bid still allowed up to
// 3, so the test collects the levels seen and compares whole sets. If the levels are drawn evenly,
// 200 draws leave practically no chance of missing one.
TEST_F(CoincheBiddingAiTest, SuitBidLevelIsDrawnUpToTheHandsLevel) {
    // Hearts worth 45 points in four cards plus an outside ace: up to 4 - 2 + 1 = 3, that is 110.
    Deal(1, "hJ h9 hA h7 sA s7 c8 d8");
    std::set<int> drawnWithoutBid;
    std::set<int> drawnOverEighty;
    for (int draw = 0; draw < 200; ++draw) {
        // Needed on every pass, since the second half of the loop leaves a club 80 on the table.
        Standing(0, CardSuit::Default, BidScore::Default);
        const rules::AuctionCall opening = Ai(1).AiSeletBid_Round();
        // Stops at once on a pass, whose level would otherwise slip into the set as if it had been
        // bid.
        ASSERT_EQ(opening.kind, rules::CallKind::Bid);
        ASSERT_EQ(opening.suit, CardSuit::Heart);
        drawnWithoutBid.insert(rules::BidScoreValue(opening.level));

        // Seat 3 is the partner, so this also shows that the seat raises its own side's bid. 80 is
        // step 0, hence the lowest draw is 1.
        Standing(3, CardSuit::Club, BidScore::S80);
        drawnOverEighty.insert(rules::BidScoreValue(Ai(1).AiSeletBid_Round().level));
    }
    EXPECT_EQ(drawnWithoutBid, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(drawnOverEighty, (std::set<int>{1, 2, 3}));
}

// Diamonds hold 34 points in two cards with the ace of spades outside: 2 - 2 + 1 = 1, that is 90.
// Spades have six cards and no outside ace: 6 - 2 + 0 = 4, that is 120. Only spades can top 100,
// so a search that gave up after the first candidate would fail here.
TEST_F(CoincheBiddingAiTest, AnOutbidCandidateGivesWayToTheNextOne) {
    // Diamonds (shorter, first) reach only 90; spades reach 120 over the standing 100.
    Deal(1, "dJ d9 sJ s9 sA sT s8 s7");
    Standing(0, CardSuit::Heart, BidScore::S100);
    Table().SelectRound = SelectRound::Round02;
    const rules::AuctionCall bid = Ai(1).AiSeletBid_Round();
    EXPECT_EQ(bid.suit, CardSuit::Spade);
    // Both 110 and 120 may be drawn, so the level is checked as a range.
    EXPECT_GT(bid.level, BidScore::S100);
    EXPECT_LE(bid.level, BidScore::S120);
}

// Shared by two tests: expected is the answer of Ai_IsCoinche in one and of Ai_IsSurCoinche in the
// other. The hand is always seat 1's, so bidder 1 is the seat itself and 3 its partner.
struct CoincheCase {
    const char* what;
    const char* hand;
    int bidder;
    CardSuit suit;
    BidScore score;
    bool expected;
};

// Against a suit, the jacks needed fall as the bid rises: two fail at 120 but are enough at 140.
// The single-club row holds all four jacks against 160 and still refuses, so length in the bid
// suit is a condition of its own.
TEST_F(CoincheBiddingAiTest, CoincheTest) {
    // clang-format off
    const CoincheCase cases[] = {
        {"two clubs and three jacks against clubs 120", "cJ c8 sJ hJ d7 d8 s7 h7", 0, CardSuit::Club, BidScore::S120, true},
        {"two jacks against clubs 120", "cJ c8 sJ h8 d7 d8 s7 h7", 0, CardSuit::Club, BidScore::S120, false},
        {"two jacks against clubs 140", "cJ c8 sJ h8 d7 d8 s7 h7", 0, CardSuit::Club, BidScore::S140, true},
        {"one club is not enough whatever the jacks", "cJ sJ hJ dJ d8 s7 h7 h8", 2, CardSuit::Club, BidScore::S160, false},
        {"all trumps 160 and one ace", "sA h7 h8 c7 c8 d7 d8 s7", 0, CardSuit::TA, BidScore::S160, true},
        {"all trumps counts aces, not jacks", "sJ hJ cJ dJ c8 d7 d8 s7", 0, CardSuit::TA, BidScore::S120, false},
        {"no trump counts jacks", "sJ hJ cJ h8 c8 d7 d8 s7", 2, CardSuit::SA, BidScore::S120, true},
        {"four jacks against 100", "sJ hJ cJ dJ c8 c7 d8 s7", 0, CardSuit::Club, BidScore::S100, true},
        {"never against the partner's bid", "cJ c8 sJ hJ d7 d8 s7 h7", 3, CardSuit::Club, BidScore::S160, false},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": hand [" + row.hand + "], " + std::string(rules::SuitName(row.suit)) +
                     " " + std::to_string(rules::BidScoreValue(row.score)) + " by " + std::to_string(row.bidder));
        Standing(row.bidder, row.suit, row.score);
        Deal(1, row.hand);
        EXPECT_EQ(Ai(1).Ai_IsCoinche(), row.expected);
    }
}

// Rows come in pairs that change one thing: the same spade hand passes the test at 90 and fails at
// 110, and at no trump 80 the fourth jack turns the answer. In the last row the partner holds the
// bid, and seat 1 refuses despite strong spades.
TEST_F(CoincheBiddingAiTest, SurcoincheTest) {
    // clang-format off
    const CoincheCase cases[] = {
        {"spade holder at 90 whose spade level is 3", "sJ s9 s8 sA h8 c8 d8 h7", 1, CardSuit::Spade, BidScore::S90, true},
        {"spade holder at 110 whose spade level is 3", "sJ s9 s8 sA h8 c8 d8 h7", 1, CardSuit::Spade, BidScore::S110, false},
        {"no-trump holder at 80 with three jacks", "sJ hJ cJ h8 c8 d7 d8 s7", 1, CardSuit::SA, BidScore::S80, false},
        {"no-trump holder at 80 with four jacks", "sJ hJ cJ dJ c8 d7 d8 s7", 1, CardSuit::SA, BidScore::S80, true},
        {"all-trumps holder at 100", "sA h8 c8 d7 d8 s7 h7 c7", 1, CardSuit::TA, BidScore::S100, true},
        {"only the holder surcoinches", "sJ s9 s8 s7 sA h8 c8 d8", 3, CardSuit::Spade, BidScore::S80, false},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": hand [" + row.hand + "], " + std::string(rules::SuitName(row.suit)) +
                     " " + std::to_string(rules::BidScoreValue(row.score)) + " by " + std::to_string(row.bidder));
        Standing(row.bidder, row.suit, row.score);
        // Must follow Standing, which clears the flag.
        Table().hasCoinche = true;
        Table().hasCoinchePlayerIndex = 0;
        Deal(1, row.hand);
        EXPECT_EQ(Ai(1).Ai_IsSurCoinche(), row.expected);
    }
}

}  // namespace
}  // namespace players_test
