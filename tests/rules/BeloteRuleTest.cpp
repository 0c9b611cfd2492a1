// Belote and rebelote: which cards qualify, what they score, and the human's longer turn.
#include <gtest/gtest.h>

#include <sstream>

#include "rules/BeloteRule.h"
#include "rules/SimpleAI.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::BeloteCall;
using rules::BeloteRule;
using rules::CardSuit;

// A play without an announcement becomes a dash instead of nothing, so the joined text has one
// word per card and lines up with the plays column.
const char* CallName(BeloteCall call) {
    switch (call) {
        case BeloteCall::Belote: return "Belote";
        case BeloteCall::Rebelote: return "Rebelote";
        default: return "-";
    }
}

struct BeloteRow {
    const char* why;
    CardSuit trump;
    int seat;
    const char* hand;
    const char* plays;    // cards the seat plays in turn, one per trick
    const char* calls;    // what each play announces
    int groupBelote;      // belote points of the seat's group afterwards
};

class Belote : public RulesFixture {
protected:
    void Check(const BeloteRow& row) {
        SCOPED_TRACE(std::string(row.why) + " | trump " + std::string(rules::SuitName(row.trump)) + " | seat " +
                     std::to_string(row.seat) + " holds [" + row.hand + "] plays [" + row.plays + "]");
        // The reset has to come before the trump and the hand are set. The rows share one table,
        // and announcements or points left from an earlier row would spoil the next.
        Table().ReinitializeData_nextGame();
        Table().trumpSuit = row.trump;
        Deal(row.seat, row.hand);
        std::string calls;
        std::istringstream plays{std::string(row.plays)};
        int trick = 0;
        for (std::string play; plays >> play; ++trick) {
            // Each play opens a new trick; earlier tricks count as played.
            Table().StartNextTrick();
            // Four cards per finished trick: the third play sees 8 cards gone and the eighth sees
            // 28, which marks the last trick.
            Table().hasBeenDropCardNum = 4 * trick;
            // Works out the playable cards for this new trick before the drop is tried.
            Seat(row.seat).mySimpleAI().LimitHandCards();
            ASSERT_TRUE(Seat(row.seat).mySimpleAI().DropCard(C(play)));
            // The card leaves the hand before the rule is asked, so at the first card of a pair
            // the partner is still held and the played card no longer is.
            calls += std::string(calls.empty() ? "" : " ") + CallName(BeloteRule::Check(Seat(row.seat), C(play), Table()));
        }
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(Table().BeloteScoreOf(rules::GroupOfSeat(row.seat)), row.groupBelote);
        // The other group must stay at zero, which catches points credited to the wrong side.
        EXPECT_EQ(Table().BeloteScoreOf(rules::OtherGroup(rules::GroupOfSeat(row.seat))), 0);
    }
};

TEST_F(Belote, AnnouncementsAndPoints) {
    // In the first row hK is played while hQ is held and gives Belote, s7 gives a dash, and hQ
    // gives Rebelote, for 20 points. In the last row cQ is the seventh card and still announces;
    // cK follows with 28 cards gone and stays silent, yet the 20 points remain.
    const BeloteRow rows[] = {
        {"king then queen of trumps", CardSuit::Heart, 1, "hK hQ s7", "hK s7 hQ", "Belote - Rebelote", 20},
        {"queen first", CardSuit::Heart, 2, "hK hQ", "hQ hK", "Belote Rebelote", 20},
        {"king without the queen", CardSuit::Heart, 3, "hK s7", "hK s7", "- -", 0},
        {"plain king and queen under a suit trump", CardSuit::Heart, 0, "sK sQ", "sK sQ", "- -", 0},
        {"TA: clubs and diamonds", CardSuit::TA, 1, "cK cQ dQ dK", "cK dQ cQ dK", "Belote Belote Rebelote Rebelote", 40},
        {"TA: all four suits", CardSuit::TA, 3, "sK sQ hK hQ cK cQ dK dQ", "sK hK cK dK sQ hQ cQ",
         "Belote Belote Belote Belote Rebelote Rebelote Rebelote", 100},
        {"SA: nothing qualifies", CardSuit::SA, 2, "sK sQ", "sK sQ", "- -", 0},
        {"the last trick announces nothing", CardSuit::Club, 0,
         "s7 s8 s9 sT sJ sQ cQ cK", "s7 s8 s9 sT sJ sQ cQ cK", "- - - - - - Belote -", 20},
    };
    for (const BeloteRow& row : rows) Check(row);
}

TEST_F(Belote, AKingOrQueenPlayedLastIsNotAnnounced) {
    Table().trumpSuit = CardSuit::Diamond;
    Deal(2, "dK dQ");
    // With 29 cards gone the last trick is under way, so the king stays silent although the queen
    // is still in hand, and no record of a call is left.
    Table().hasBeenDropCardNum = 29;
    EXPECT_FALSE(BeloteRule::Qualifies(C("dK"), CardSuit::Diamond, 29));
    Seat(2).RemoveHandCard(C("dK"));
    EXPECT_EQ(BeloteRule::Check(Seat(2), C("dK"), Table()), BeloteCall::None);
    EXPECT_TRUE(Seat(2).CallBeloteMap.empty());
}

TEST_F(Belote, OnlyTheHumansBeloteCountsInTheStatistics) {
    Table().trumpSuit = CardSuit::Spade;
    // Seats 2 and 0 play for the same group and the table is not reset between them, so 20 and 20
    // make 40 while the statistics rise by one.
    for (int seat : {2, 0}) {
        Deal(seat, "sK sQ");
        Table().StartNextTrick();
        ASSERT_TRUE(Seat(seat).mySimpleAI().DropCard(C("sQ")));
        EXPECT_EQ(BeloteRule::Check(Seat(seat), C("sQ"), Table()), BeloteCall::Belote);
    }
    EXPECT_EQ(stats.belotes, 1);
    EXPECT_EQ(Table().UsBeloteScore, 40);
}

TEST_F(Belote, TheNextDealForgetsTheAnnouncements) {
    // The record is planted by hand, so the test depends on the reset alone and not on a played
    // card.
    Seat(3).CallBeloteMap[CardSuit::Club] = true;
    Table().ReinitializeData_nextGame();
    EXPECT_TRUE(Seat(3).CallBeloteMap.empty());
}

TEST_F(Belote, TheHumanWaitsLongerAfterAKingOrQueenOfTrumpsUnlessRebelote) {
    struct Row {
        const char* card;
        CardSuit trump;
        int played;
        BeloteCall call;
        bool longer;
    };
    // The first two rows differ only in the call: hK takes longer with or without Belote, whereas
    // a Rebelote does not. Under TA the spade queen counts as a trump, and with 30 cards gone even
    // a trump king gets no extra time.
    const Row rows[] = {
        {"hK", CardSuit::Heart, 3, BeloteCall::Belote, true},  {"hK", CardSuit::Heart, 3, BeloteCall::None, true},
        {"hQ", CardSuit::Heart, 7, BeloteCall::Rebelote, false}, {"hJ", CardSuit::Heart, 3, BeloteCall::None, false},
        {"sK", CardSuit::Heart, 3, BeloteCall::None, false},     {"sQ", CardSuit::TA, 3, BeloteCall::None, true},
        {"hK", CardSuit::Heart, 30, BeloteCall::None, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BeloteRule::HumanTurnTakesLonger(C(row.card), row.trump, row.played, row.call), row.longer)
            << row.card << " trump " << rules::SuitName(row.trump) << " card " << row.played;
}

}  // namespace
}  // namespace rules_test
