// The two public knowledge records: what a played card reveals, what is still out, and the query
// the computer players ask of both.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {
namespace {

using rules::CardSuit;

class CardKnowledgeTest : public DecisionFixture {};

// One trick and the suits its last player is then known to lack. Seat 0 leads, so the trick holds
// seat + 1 cards.
struct StatusCase {
    const char* what;
    CardSuit trump;
    const char* trick;  // led by seat 0; the last card is seat `seat`'s
    int seat;
    // Compared as a vector, so the suits must stand in the order in which the status map yields
    // them.
    std::vector<CardSuit> expectedVoids;
};

// In the first row hA answers a club lead with spades as trump: seat 1 neither followed nor
// trumped, so both suits are marked. In the last row seat 2 discards on its partner's ace, and the
// trump is marked all the same.
TEST_F(CardKnowledgeTest, PlayedCardMarksVoidsInLeadAndTrump) {
    // clang-format off
    const StatusCase cases[] = {
        {"discard marks the lead and the trump", CardSuit::Spade, "c7 hA", 1, {CardSuit::Spade, CardSuit::Club}},
        {"trumping marks the lead only", CardSuit::Spade, "c7 s8", 1, {CardSuit::Club}},
        {"following marks nothing", CardSuit::Spade, "c7 cA", 1, {}},
        {"the leader marks nothing", CardSuit::Spade, "hK", 0, {}},
        {"partner-held trick still marks the trump", CardSuit::Heart, "sA s7 dK", 2, {CardSuit::Spade, CardSuit::Heart}},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": trump " + std::string(rules::SuitName(row.trump)) + ", trick " +
                     row.trick);
        auto& table = Table();
        // The rows share one table, so the previous trick, its best card and its lead suit are
        // cleared before the next deal starts.
        table.cardsInDropPool.clear();
        table.maxCardNow.reset();
        table.leadCardSuit = CardSuit::Default;
        StartPlay(row.trump);
        Trick(0, row.trick);
        // Runs after Trick, when the seat's card is already the last one in the pool and the lead
        // is known.
        Knowledge().UpdateHandCardStatusMap(row.seat, table.cardsInDropPool.back().cardSuit);

        std::vector<CardSuit> voids;
        // A suit can be listed with false, so the flag decides and not the presence of the key.
        for (const auto& [suit, isVoid] : table.playerHandCardStatusMap[row.seat])
            if (isVoid) voids.push_back(suit);
        EXPECT_EQ(voids, row.expectedVoids);
    }
}

// With no lead there is nothing to compare the card with: the call logs one error and leaves the
// seat's marks alone.
TEST_F(CardKnowledgeTest, CardRecordedBeforeAnythingIsLedMarksNothing) {
    StartPlay(CardSuit::Spade);
    platform::LogCapture log;
    Knowledge().UpdateHandCardStatusMap(2, CardSuit::Heart);
    for (const auto& [suit, isVoid] : Table().playerHandCardStatusMap[2]) EXPECT_FALSE(isVoid) << rules::SuitName(suit);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 1);
}

TEST_F(CardKnowledgeTest, TrumpListStartsInTrumpOrderAndShrinksWithFinishedTricks) {
    StartPlay(CardSuit::Heart);
    // Lists run from weakest to strongest, with 11 to 14 for jack, queen, king and ace. In the
    // trump suit the 9 and the jack move to the end, so the "max" is the jack, 11, and not the
    // ace.
    EXPECT_EQ(Table().leaveCardsStatusMap[CardSuit::Heart], (std::vector<int>{7, 8, 12, 13, 10, 14, 9, 11}));
    EXPECT_EQ(Table().leaveCardsStatusMap[CardSuit::Club], (std::vector<int>{7, 8, 9, 11, 12, 13, 10, 14}));
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberMax(CardSuit::Heart), 11);
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberSeconds(CardSuit::Heart), 9);

    // Removes the two strongest trumps; the spades leave hearts untouched. What remains is 7, 8,
    // 12, 13, 10, 14, so the ace and the ten are now on top.
    Gone("hJ s7 h9 s8");
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberMax(CardSuit::Heart), 14);
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberSeconds(CardSuit::Heart), 10);
}

// Under TA the jack and the 9 are not raised, unlike in the single trump suit above.
TEST_F(CardKnowledgeTest, AllTrumpsUsePlainOrderInEverySuit) {
    StartPlay(CardSuit::TA);
    for (CardSuit suit : rules::kRealSuits)
        EXPECT_EQ(Table().leaveCardsStatusMap[suit], (std::vector<int>{7, 8, 9, 11, 12, 13, 10, 14}));
}

// With seven clubs gone only the ace is left, and 0, which is no card's number, says that there is
// no second.
TEST_F(CardKnowledgeTest, SecondHighestIsZeroWithOneCardLeft) {
    StartPlay(CardSuit::Heart);
    Gone("c7 c8 c9 cJ cQ cK cT");
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberMax(CardSuit::Club), 14);
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberSeconds(CardSuit::Club), 0);
}

// A card leaves the list through Gone, not by lying on the table, so the ace just led still counts
// as the highest.
TEST_F(CardKnowledgeTest, CardsOfTheCurrentTrickAreStillOut) {
    StartPlay(CardSuit::Heart);
    Trick(0, "cA");
    EXPECT_EQ(Knowledge().GetLeaveSuitCardNumberMax(CardSuit::Club), 14);
}

// The arguments are the seat asked about, the caller's own count and the suit. Clubs K, 10 and A
// are out; one on the table and two in hand account for all three, so seat 3 has none. With one in
// hand a club is unaccounted for, and of the eight diamonds two in hand prove nothing.
TEST_F(CardKnowledgeTest, QueryCountsTheCallersCardsAgainstWhatIsOut) {
    StartPlay(CardSuit::Heart);
    Gone("c7 c8 c9 cJ");
    Gone("cQ s7 s8 s9");
    Trick(1, "cK");  // three clubs out: the king on the table, two in the caller's hand
    const auto knowledge = Knowledge();
    EXPECT_TRUE(knowledge.getPlayerIsNotHasCardSuit(3, 2, CardSuit::Club));
    EXPECT_FALSE(knowledge.getPlayerIsNotHasCardSuit(3, 1, CardSuit::Club));
    EXPECT_FALSE(knowledge.getPlayerIsNotHasCardSuit(3, 2, CardSuit::Diamond));

    // A recorded void is enough by itself, even with all eight diamonds out and none in the
    // caller's hand.
    Table().playerHandCardStatusMap[3][CardSuit::Diamond] = true;
    EXPECT_TRUE(knowledge.getPlayerIsNotHasCardSuit(3, 0, CardSuit::Diamond));
}

// TA and SA are contracts without cards of their own, so each seat counts as void in them before a
// card is played.
TEST_F(CardKnowledgeTest, NoSuitContractsAnswerVoidForTheirTrump) {
    for (CardSuit contract : {CardSuit::TA, CardSuit::SA}) {
        SCOPED_TRACE(std::string(rules::SuitName(contract)));
        StartPlay(contract);
        for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(Knowledge().getPlayerIsNotHasCardSuit(seat, 0, contract));
    }
}

}  // namespace
}  // namespace players_test
