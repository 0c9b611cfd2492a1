// The card vocabulary, the rule tables, trick strength, hand display order and the bubble sort.
#include <gtest/gtest.h>

#include "rules/CardStrength.h"
#include "rules/CardsComparer.h"
#include "rules/GameController.h"
#include "rules/HandCardsSortAlgorithm.h"
#include "rules/PersonHeightComparer.h"
#include "tests/rules/CardText.h"
#include "tests/support/FreshApp.h"

namespace rules_test {
namespace {

using rules::Card;
using rules::CardSuit;
using rules::GameController;

// The deck runs spades, hearts, clubs, diamonds, eight cards each from the ace (14) down to the 7.
// The index is therefore eight for each suit before the card's own, plus 14 minus the number: the
// club jack is 16 + 3 = 19.
TEST(CardIdentity, DeckIndexAndNameFollowTheDeckOrder) {
    struct Row {
        CardSuit suit;
        int number;
        int index;
        const char* name;
    };
    const Row rows[] = {
        {CardSuit::Spade, 14, 0, "s14"},   {CardSuit::Spade, 7, 7, "s7"},    {CardSuit::Heart, 14, 8, "h14"},
        {CardSuit::Heart, 7, 15, "h7"},    {CardSuit::Club, 11, 19, "c11"},  {CardSuit::Diamond, 10, 28, "d10"},
        {CardSuit::Diamond, 7, 31, "d7"},
    };
    for (const Row& row : rows) {
        const Card card = Card::Make(row.suit, row.number);
        EXPECT_EQ(card.indexInCardsList, row.index) << row.name;
        EXPECT_EQ(card.Name(), row.name);
        EXPECT_EQ(Card::FromDeckIndex(row.index), card) << row.name;
    }
    // The rows only sample the deck; this makes sure that no index in it yields an invalid card.
    for (int index = 0; index < Card::kDeckSize; ++index)
        EXPECT_TRUE(Card::FromDeckIndex(index).IsValid()) << index;
}

// Equality has to ignore the third argument, the owner, so that a card matches itself whoever
// holds it.
TEST(CardIdentity, TheOwnerIsNotPartOfWhichCardItIs) {
    EXPECT_EQ(Card::Make(CardSuit::Club, 12, 1), Card::Make(CardSuit::Club, 12, 3));
    EXPECT_NE(Card::Make(CardSuit::Club, 12), Card::Make(CardSuit::Diamond, 12));
}

TEST(RuleTables, RankTablesOrderTheSuits) {
    // Low to high: trump 7 8 Q K 10 A 9 J, plain 7 8 9 J Q K 10 A.
    const int trumpOrder[] = {7, 8, 12, 13, 10, 14, 9, 11};
    const int plainOrder[] = {7, 8, 9, 11, 12, 13, 10, 14};
    // Ranks start at 1, the arrays at 0. Rank 1 is the 7 in both tables, rank 8 the trump jack or
    // the plain ace.
    for (int rank = 1; rank <= 8; ++rank) {
        EXPECT_EQ(GameController::TrumpCardRule.NumberWithValue(rank), trumpOrder[rank - 1]) << "rank " << rank;
        EXPECT_EQ(GameController::NormalCardRule.NumberWithValue(rank), plainOrder[rank - 1]) << "rank " << rank;
    }
}

// The deck total rests on these sums: one trump suit and three plain ones give 62 + 3*30 = 152,
// and four suits at 38 give 152 for TA and SA as well. The single values pin where those two
// differ: the ace is worth 19 in SA, the jack 14 and the nine 9 in TA.
TEST(RuleTables, PointTablesAddUpToTheSuitTotals) {
    EXPECT_EQ(GameController::TrumpCardValueMap.Sum(), 62);
    EXPECT_EQ(GameController::NormalCardValueMap.Sum(), 30);
    EXPECT_EQ(GameController::TACardValueMap.Sum(), 38);
    EXPECT_EQ(GameController::SACardValueMap.Sum(), 38);
    EXPECT_EQ(GameController::SACardValueMap[14], 19);
    EXPECT_EQ(GameController::SACardValueMap[11], 2);
    EXPECT_EQ(GameController::TACardValueMap[11], 14);
    EXPECT_EQ(GameController::TACardValueMap[9], 9);
}

TEST(RuleTables, EveryContractMakesTheDeck152CardPoints) {
    for (CardSuit trump : {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond, CardSuit::TA,
                           CardSuit::SA}) {
        // Card points only. The settlement tests share 162 between the sides, the other ten being
        // those for the last trick.
        int total = 0;
        for (int index = 0; index < Card::kDeckSize; ++index) total += rules::CardPoints(Card::FromDeckIndex(index), trump);
        EXPECT_EQ(total, 152) << rules::SuitName(trump);
    }
}

TEST(RuleTables, DisplaySortTablesPutTrumpFirstAndAlternateColours) {
    struct Row {
        const rules::SuitTable& table;
        const char* shown;  // suit letters from left to right
    };
    const Row rows[] = {{GameController::SpadesTrumpSortRule, "shcd"},
                        {GameController::HeartTrumpSortRule, "hsdc"},
                        {GameController::ClubTrumpSortRule, "chsd"},
                        {GameController::DiamondTrumpSortRule, "dshc"}};
    for (const Row& row : rows) {
        // A higher value stands further left: in "hsdc" hearts must hold 3 and clubs 0.
        for (int position = 0; position < 4; ++position)
            EXPECT_EQ(row.table[SuitOf(row.shown[position])], 3 - position) << row.shown << " position " << position;
    }
}

// Two cards with the strength expected of each. A lead of Default means that no suit has been led
// yet.
struct StrengthRow {
    CardSuit trump;
    CardSuit lead;
    const char* stronger;
    const char* weaker;
    int strongerStrength;
    int weakerStrength;
};

TEST(TrickStrength, TrumpBeatsLeadBeatsThirdSuit) {
    // Strength is the rank from 1 to 8 plus 100 for trump, 10 for the led suit or nothing for
    // another. With heart trump and diamonds led, the heart jack is 108, the diamond ace 18 and
    // the club ace 8. Trump that is also led keeps the hundred, so the heart nine is 107, not 17.
    // TA and SA have no hundreds; TA ranks by the trump order and SA by the plain one.
    const StrengthRow rows[] = {
        {CardSuit::Heart, CardSuit::Diamond, "hJ", "dA", 108, 18},
        {CardSuit::Heart, CardSuit::Diamond, "dA", "cA", 18, 8},
        {CardSuit::TA, CardSuit::Club, "cJ", "c9", 18, 17},
        {CardSuit::TA, CardSuit::Club, "c7", "sJ", 11, 8},
        {CardSuit::SA, CardSuit::Spade, "sA", "sT", 18, 17},
        {CardSuit::SA, CardSuit::Spade, "s7", "hA", 11, 8},
        {CardSuit::Heart, CardSuit::Heart, "h9", "hA", 107, 106},
        {CardSuit::Heart, CardSuit::Default, "h7", "sA", 101, 8},
    };
    for (const StrengthRow& row : rows) {
        SCOPED_TRACE(std::string("trump ") + std::string(rules::SuitName(row.trump)) + ", lead " +
                     std::string(rules::SuitName(row.lead)) + ": " + row.stronger + " over " + row.weaker);
        const Card stronger = C(row.stronger);
        const Card weaker = C(row.weaker);
        EXPECT_EQ(rules::TrickStrength(stronger, row.trump, row.lead), row.strongerStrength);
        EXPECT_EQ(rules::TrickStrength(weaker, row.trump, row.lead), row.weakerStrength);
        const rules::PersonHeightComparer comparer(row.trump, row.lead);
        // The result is the difference of the strengths and not just its sign: 108 - 18 = 90.
        EXPECT_EQ(comparer.Compare(stronger, weaker), row.strongerStrength - row.weakerStrength);
        EXPECT_LT(comparer.Compare(weaker, stronger), 0);
    }
}

// These comparisons take trump and lead from the one shared GameController, so the test needs an
// app of its own state.
class LiveTableComparison : public testing_support::FreshApp {};

TEST_F(LiveTableComparison, CompareToAndTheDefaultComparerReadTheTable) {
    auto& table = GameController::GetInstance();
    table.trumpSuit = CardSuit::Heart;
    table.leadCardSuit = CardSuit::Diamond;
    EXPECT_EQ(C("hJ").CompareTo(C("dA")), 90);
    EXPECT_EQ(rules::PersonHeightComparer().Compare(C("hJ"), C("dA")), 90);
    table.trumpSuit = CardSuit::Default;
    EXPECT_EQ(C("hJ").CompareTo(C("dA")), 0);
}

// An undecided trump makes the comparer answer 0, and a stable sort leaves equal cards where they
// are.
TEST(TrickStrength, WithNoTrumpDecidedSortingChangesNothing) {
    std::vector<Card> hand = Cards("dA h7 sJ c9 hA s7 dT c8");
    const auto before = Text(hand);
    rules::HandCardsSortAlgorithm::Sort(hand, rules::PersonHeightComparer(CardSuit::Default, CardSuit::Club));
    EXPECT_EQ(Text(hand), before);
}

TEST(HandDisplay, HandsShowInTheOrderOfTheTrump) {
    struct Row {
        CardSuit trump;
        const char* hand;
        const char* shown;
    };
    // The sort is ascending, so CardsComparer must rate the card shown further left as the smaller
    // one. Trump comes first, led by its jack and nine; a plain suit runs A T K Q J 9 8 7. The
    // Default row gives the suits as diamonds, clubs, hearts, spades, and the SA and TA rows agree
    // with it. TA shows the nine before the ace because it uses the trump ranks.
    const Row rows[] = {
        {CardSuit::Club, "cJ c7 dA h9", "cJ c7 h9 dA"},
        {CardSuit::Spade, "s7 s8 sQ sK sT sA s9 sJ", "sJ s9 sA sT sK sQ s8 s7"},
        {CardSuit::Spade, "h7 h8 h9 hJ hQ hK hT hA", "hA hT hK hQ hJ h9 h8 h7"},
        {CardSuit::Spade, "d7 c7 h7 s7", "s7 h7 c7 d7"},
        {CardSuit::Heart, "c7 d7 s7 h7", "h7 s7 d7 c7"},
        {CardSuit::Diamond, "c7 h7 s7 d7", "d7 s7 h7 c7"},
        {CardSuit::Default, "s7 h7 c7 d7 dJ d9", "dJ d9 d7 c7 h7 s7"},
        {CardSuit::SA, "sA s9 hT", "hT sA s9"},
        {CardSuit::TA, "sA s9 hT dJ", "dJ hT s9 sA"},
    };
    for (const Row& row : rows) {
        std::vector<Card> hand = Cards(row.hand);
        rules::HandCardsSortAlgorithm::Sort(hand, rules::CardsComparer(row.trump));
        EXPECT_EQ(Text(hand), row.shown) << "trump " << rules::SuitName(row.trump) << ", hand " << row.hand;
    }
}

// Cards with equal keys would stay in the order they came in, so one hand could be shown in two
// ways. Starting b after a gives 496 different pairs for each trump.
TEST(HandDisplay, NoTwoCardsShareADisplayKey) {
    for (CardSuit trump : {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond, CardSuit::TA,
                           CardSuit::SA, CardSuit::Default}) {
        for (int a = 0; a < Card::kDeckSize; ++a)
            for (int b = a + 1; b < Card::kDeckSize; ++b)
                ASSERT_NE(rules::DisplayKey(Card::FromDeckIndex(a), trump), rules::DisplayKey(Card::FromDeckIndex(b), trump))
                    << rules::SuitName(trump) << " " << Card::FromDeckIndex(a) << " " << Card::FromDeckIndex(b);
    }
}

TEST(BubbleSort, IsStableAndAscending) {
    // Pairs (key, tag): equal keys must keep their tag order.
    using Item = std::pair<int, char>;
    std::vector<Item> items = {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {0, 'f'}};
    int comparisons = 0;
    rules::HandCardsSortAlgorithm::Sort(items, [&](const Item& x, const Item& y) {
        ++comparisons;
        return x.first - y.first;
    });
    std::string tags;
    for (const auto& item : items) tags += item.second;
    // By key: f has 0, b and e have 1, d has 2, a and c have 3. Both ties keep their input order.
    EXPECT_EQ(tags, "fbedac");
    // Six items need at most 5+4+3+2+1 = 15 comparisons when each pass stops short of the items
    // already settled.
    EXPECT_LE(comparisons, 6 * 5 / 2);
}

TEST(BubbleSort, StopsAfterAPassWithoutSwaps) {
    std::vector<int> sorted = {1, 2, 3, 4, 5, 6, 7, 8};
    int comparisons = 0;
    rules::HandCardsSortAlgorithm::Sort(sorted, [&](int x, int y) {
        ++comparisons;
        return x - y;
    });
    // Eight sorted items have seven neighbouring pairs, so the sort must end after a single pass.
    EXPECT_EQ(comparisons, 7);
    std::vector<int> single = {4};
    // This comparer asks for a swap every time, yet a single item has no neighbour to be swapped
    // with.
    rules::HandCardsSortAlgorithm::Sort(single, [](int, int) { return 1; });
    EXPECT_EQ(single, std::vector<int>{4});
}

TEST(BubbleSort, OrdersALegalListWeakestFirst) {
    std::vector<Card> cards = Cards("hJ dA h7 d7 c9");
    // The strengths here are c9 3, d7 11, dA 18, h7 101 and hJ 108.
    rules::HandCardsSortAlgorithm::Sort(cards, rules::PersonHeightComparer(CardSuit::Heart, CardSuit::Diamond));
    EXPECT_EQ(Text(cards), "c9 d7 dA h7 hJ");
}

}  // namespace
}  // namespace rules_test
