// Which cards a seat may play, for the positions the rules call out.
#include <gtest/gtest.h>

#include <sstream>

#include "rules/SimpleAI.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::CardSuit;

// One position: the cards on the table, the seat to play and its hand. Where a suit or a trump is
// forced, the legal cards are listed weakest first; where anything goes, they keep the order of
// the hand.
struct LegalRow {
    const char* why;
    CardSuit trump;
    const char* trick;  // "seat:card ..." in playing order
    int seat;
    const char* hand;
    const char* legal;  // in the order LimitHandCards gives them
};

class LegalCards : public RulesFixture {
protected:
    void Check(const LegalRow& row) {
        SCOPED_TRACE(std::string(row.why) + " | trump " + std::string(rules::SuitName(row.trump)) + " | trick [" +
                     row.trick + "] | seat " + std::to_string(row.seat) + " holds [" + row.hand + "]");
        auto& table = Table();
        table.trumpSuit = row.trump;
        // All rows share one table within a single test, so the trick, its best card and the led
        // suit are cleared, or the previous row would still count.
        table.cardsInDropPool.clear();
        table.maxCardNow.reset();
        table.leadCardSuit = CardSuit::Default;
        std::istringstream plays{std::string(row.trick)};
        // In "3:cT" the seat is the first character and the card starts at position 2, after the
        // colon.
        for (std::string play; plays >> play;) Land(play[0] - '0', play.substr(2));
        Deal(row.seat, row.hand);
        const auto legal = Seat(row.seat).mySimpleAI().LimitHandCards();
        EXPECT_EQ(Text(legal), row.legal);
    }
};

TEST_F(LegalCards, FollowTrumpAndOvertrump) {
    // A player void in a plain suit must trump when an opponent is winning, and go above the
    // opponent's trump if possible; with the partner winning, or no trump in hand, anything goes.
    // A trump lead must be overtaken if possible, even the partner's: over h8 both hQ and hA will
    // do, while over hT the queen and 8 are both lower, so either is allowed. A plain lead, like
    // TA and SA, asks only for the suit.
    const LegalRow rows[] = {
        {"an empty table allows the whole hand", CardSuit::Heart, "", 1, "sA h7 cK d8", "sA h7 cK d8"},
        {"opponent trumped with the 9: the jack must go", CardSuit::Heart, "3:cT 0:c7 1:h9", 2, "hJ h7 s8 dA", "hJ"},
        {"opponent trumped, only lower trumps: any trump", CardSuit::Heart, "3:cT 0:c7 1:h9", 2, "h8 h7 sA d9",
         "h7 h8"},
        {"opponent trumped, no trump held: anything", CardSuit::Heart, "3:cT 0:c7 1:h9", 2, "sA d9 s7", "sA d9 s7"},
        {"partner's ace winning: anything, trumps included", CardSuit::Heart, "0:cA 1:c7", 2, "h9 s7 dK", "h9 s7 dK"},
        {"opponent's plain card winning, void: must trump", CardSuit::Heart, "1:cA", 2, "h7 s7 hK dK", "h7 hK"},
        {"trump lead with the 10: the 9 overtakes", CardSuit::Heart, "1:hT", 2, "h9 h8 sA", "h9"},
        {"trump lead with the 10: queen and 8 both lower", CardSuit::Heart, "1:hT", 2, "hQ h8 sA", "h8 hQ"},
        {"trump lead: overtake even the partner", CardSuit::Heart, "0:h7 1:h8", 2, "hA s7 hQ", "hQ hA"},
        {"trump lead by partner's jack: nothing higher, any trump", CardSuit::Heart, "0:hJ 1:h8", 2, "h9 h7 s7",
         "h7 h9"},
        {"following while an opponent trumped: any card of the led suit", CardSuit::Heart, "3:cT 0:c7 1:h7", 2,
         "c8 cA hJ", "c8 cA"},
        {"plain lead: follow suit, no need to beat", CardSuit::Spade, "1:hA", 2, "h7 sJ hK", "h7 hK"},
        {"partner trumped, void: anything", CardSuit::Spade, "2:hA 3:s7 0:h7", 1, "s8 dA", "s8 dA"},
        {"opponent trumped high, holding a higher trump", CardSuit::Spade, "0:dK 1:sA", 2, "sT s9 c7", "s9"},
        {"TA, spades led with the 9: either spade", CardSuit::TA, "1:s9", 2, "sJ s7 hA", "s7 sJ"},
        {"TA, void in spades: anything", CardSuit::TA, "1:s9", 2, "hA d7", "hA d7"},
        {"SA, follow without beating", CardSuit::SA, "1:dA", 2, "d7 d8 s9", "d7 d8"},
        {"SA, void: anything", CardSuit::SA, "1:dA", 2, "s9 hJ", "s9 hJ"},
        {"last card of the hand", CardSuit::Club, "0:cJ 1:c7 2:cA", 3, "d8", "d8"},
    };
    for (const LegalRow& row : rows) Check(row);
}

TEST_F(LegalCards, OnlyTheHumansLegalCardsAreMarkedOnTheTable) {
    Table().trumpSuit = CardSuit::Heart;
    Land(3, "cT");
    Deal(0, "c7 hA sK");
    Deal(1, "h9 s9");
    // Seat 1 is not the human, so working out its legal cards must leave the view untouched.
    Seat(1).mySimpleAI().LimitHandCards();
    EXPECT_TRUE(view.markedLegal.empty());
    Seat(0).mySimpleAI().LimitHandCards();
    // Clubs were led and seat 0 holds one club, so c7 is the whole of its single marking.
    ASSERT_EQ(view.markedLegal.size(), 1u);
    EXPECT_EQ(Text(view.markedLegal[0]), "c7");
}

TEST_F(LegalCards, CopyKeepsOrderAndLeavesTheHandAlone) {
    Deal(2, "sA h7 cK");
    // The result is a separate list: a caller can take cards out of it while the seat keeps all
    // three.
    auto copy = rules::SimpleAI::copyHandCards(Seat(2).handCards);
    copy.pop_back();
    EXPECT_EQ(Text(Seat(2).handCards), "sA h7 cK");
    EXPECT_EQ(Text(copy), "sA h7");
}

}  // namespace
}  // namespace rules_test
