// The computer leading a trick: ace first, the master trump, a master card, else the weakest card;
// only master cards once an opponent is out of trumps, and always under TA and SA.
#include <gtest/gtest.h>

#include "players/decisions/CardSearch.h"
#include "tests/players/support/PlayCase.h"

namespace players_test {
namespace {

using rules::CardSuit;

class LeadCardAiTest : public PlayCaseFixture {};

TEST_F(LeadCardAiTest, OpenTrumpLeads) {
    // clang-format off
    const PlayCase cases[] = {
        {"ace of the shortest plain suit that has one (view: d, s, h, c)", CardSuit::Heart, 1,
         "sA s7 cK cQ cT h9 h8 d8", "", "", {}, "sA"},
        {"no ace: the jack is the master trump", CardSuit::Heart, 1, "hJ sK s7 cQ c8 d9 d8 h7", "", "", {}, "hJ"},
        {"a master 8 of trumps is not led", CardSuit::Heart, 1, "h8 sK s9 cQ c9 d8 d7 dQ", "", "hJ h9 hA hT hK hQ", {},
         "d7"},
        {"master card of a plain suit once its ace is gone", CardSuit::Heart, 1, "h8 sK s9 cQ c9 d8 d7 dQ", "",
         "sA sT s7 s8", {}, "sK"},
        {"only trumps, none the master: the weakest trump", CardSuit::Heart, 3, "hQ h7 h8", "", "sA sK sQ sJ s7 s8 s9 sT",
         {}, "h7"},
        {"nothing masters: the lowest plain card, hand order on equal ranks", CardSuit::Spade, 2,
         "h9 c9 dK hQ sQ s8", "", "", {}, "h9"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

TEST_F(LeadCardAiTest, NoTrumpLeads) {
    // clang-format off
    const PlayCase cases[] = {
        {"an opponent is void in trumps: the ten is the master diamond", CardSuit::Club, 0, "dK dT c7 c8 c9 cJ cQ cK",
         "", "dA", {{1, CardSuit::Club}}, "dT"},
        {"the trumps still out are all the seat's own: a master king before a longer suit's ace", CardSuit::Heart, 0,
         "dK sA s8 s9 hJ h9 c7 c8", "", "dA dT hA hT hK hQ h8 h7", {}, "dK"},
        {"all trumps: the plain order makes the ace the master", CardSuit::TA, 2, "sJ sA h7 h8 c9 cQ d7 dK", "", "", {},
         "sA"},
        {"no trump: no master anywhere gives the weakest card", CardSuit::SA, 2, "sK h8 c9 dQ", "", "", {}, "h8"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

TEST_F(LeadCardAiTest, SearchesAreStrictAndFallBackToTheWeakest) {
    const rules::PersonHeightComparer strength(CardSuit::Heart, CardSuit::Spade);
    const auto legal = Cards("s7 s9 sK");  // strength order under a spade lead
    struct Row {
        const char* target;
        int startIndex;
        int greater;
        int lower;
    } rows[] = {
        {"sA", 2, 0, 2},   // nothing beats the ace: position 0
        {"sK", 2, 0, 1},   // the king itself is neither greater nor lower
        {"s8", 2, 1, 0},   // 9 is the cheapest beater; only the 7 stays under
        {"s8", -1, 1, 0},  // a negative start finds nothing
        {"h7", 1, 0, 1},   // a trump beats them all
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("target ") + row.target + ", start " + std::to_string(row.startIndex) + ", list " +
                     Text(legal));
        EXPECT_EQ(players::CardSearch::FindFirstGreaterOrEqual(legal, C(row.target), strength), row.greater);
        EXPECT_EQ(players::CardSearch::FindFirstLowerOrEqual(legal, row.startIndex, C(row.target), strength),
                  row.lower);
    }
}

}  // namespace
}  // namespace players_test
