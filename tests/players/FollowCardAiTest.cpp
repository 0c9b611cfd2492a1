// The computer following a trick: following suit by its place in the trick, trumping, and the
// discards that feed the partner's trick or stay safe.
#include <gtest/gtest.h>

#include "tests/players/support/PlayCase.h"

namespace players_test {
namespace {

using rules::CardSuit;
// Every test is a table of positions, passed row by row to ExpectChoice. A row gives the trumps,
// the seat, its legal or illegal mix of cards in hand, the trick so far, the cards gone earlier,
// the known voids as seat and suit, and the card expected. Seat 0 leads in each row, so the seat
// number equals the number of cards on the table and the partner's card lies two places back. Many
// rows differ from a neighbour in one fact, which is then what turns the choice.
constexpr CardSuit H = CardSuit::Heart;
constexpr CardSuit S = CardSuit::Spade;

class FollowCardAiTest : public PlayCaseFixture {};

// The last two rows hold the same cards and differ only in the partner's void. When seat 3 is also
// out of spades, the seat plays to win, and as the queen ranks under the king the ace is its
// cheapest winner.
TEST_F(FollowCardAiTest, SecondSeatFollowingSuit) {
    // clang-format off
    const PlayCase cases[] = {
        {"next seat void in the lead and in trumps: strongest", H, 1, "sK s8 sA c7 d7", "s7", "", {{2, S}, {2, H}}, "sA"},
        {"nothing known, the master ace held: the ace", H, 1, "s8 sK sA c7", "s7", "", {}, "sA"},
        {"nothing known, no master: weakest", H, 1, "s8 sK sQ c7", "s7", "", {}, "s8"},
        {"both next seats void in the lead, partner may ruff: cheapest winner", H, 1, "s7 sQ sA d8", "sK", "",
         {{2, S}, {3, S}}, "sA"},
        {"next seat will ruff, partner follows: weakest", H, 1, "s7 sQ sA d8", "sK", "", {{2, S}}, "s7"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

// The ten ranks just below the ace, so once the ace is gone the partner's ten cannot be beaten in
// spades. Against the king, adding a heart void to seat 3's spade void turns the choice from the 8
// to the ace, since nothing can then take the trick back.
TEST_F(FollowCardAiTest, ThirdSeatFollowingSuit) {
    // clang-format off
    const PlayCase cases[] = {
        {"the partner's ten is the master once the ace is gone: strongest", H, 2, "s8 sQ sK h7", "sT s7", "sA", {},
         "sK"},
        {"an opponent wins, the last seat may follow: weakest even if it could win", H, 2, "s8 sA h7", "s7 sK", "", {},
         "s8"},
        {"the last seat can ruff: weakest", H, 2, "s8 sA", "s7 sK", "", {{3, S}}, "s8"},
        {"the last seat can neither follow nor ruff: strongest when it wins", H, 2, "s8 sA", "s7 sK", "",
         {{3, S}, {3, H}}, "sA"},
        {"partner winning low, the seat holds the master: the master", H, 2, "s8 sA sQ", "s9 s7", "", {}, "sA"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

// Nobody plays after this seat, so no row needs a void: a card either wins now or not. Under the
// partner's ace the king adds its 4 points where the 9 would add none.
TEST_F(FollowCardAiTest, LastSeatFollowingSuit) {
    // clang-format off
    const PlayCase cases[] = {
        {"opponent's king, holding the 7 and the ace: the ace", H, 3, "s7 sA d8", "sK s8 s9", "", {}, "sA"},
        {"opponent's king, holding the 7 and the queen: the 7", H, 3, "s7 sQ d8", "sK s8 s9", "", {}, "s7"},
        {"partner winning: strongest", H, 3, "s9 sK d8", "s7 sA s8", "", {}, "sK"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

// In trumps the king beats the queen and costs less than the ace, 4 points against 11. The 8 and 7
// cannot beat the queen, so the lower goes; over a plain ace any trump wins, so the 7 is enough.
TEST_F(FollowCardAiTest, Trumping) {
    // clang-format off
    const PlayCase cases[] = {
        {"an opponent's trump: the cheapest overtrump", H, 3, "h7 hK hA c8", "s7 s8 hQ", "", {}, "hK"},
        {"no trump beats it: the weakest trump", H, 3, "h7 h8 c8", "s7 s8 hQ", "", {}, "h7"},
        {"an opponent's plain card: the weakest trump", H, 2, "hA h7 c8", "s7 sA", "", {}, "h7"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

// Feeding the partner's trick pays only if the trick holds: with seat 3 able to ruff, the 7 of
// clubs goes instead of an ace or ten. In the second row the ten of diamonds is still out, while
// clubs hold ace and ten together, so the ace of clubs is given.
TEST_F(FollowCardAiTest, Discarding) {
    // clang-format off
    const PlayCase cases[] = {
        {"partner winning, last seat: ace and ten still the two masters, the ace", H, 3, "dA dT c7 c8 c9 h7 h8 h9",
         "s7 sA s8", "", {}, "dA"},
        {"a lone ace whose ten is still out is passed over", H, 3, "dA cA cT c8 h7 h8 hQ", "s7 sA s8", "", {}, "cA"},
        {"a lone loser: the strongest card under the winner from the second-strongest down", H, 3, "d9 c7 cK cA",
         "s7 sA s8", "dT", {}, "cK"},
        {"partner winning, third seat, the last seat can ruff: weakest", H, 2, "dA dT c8 c7 h9", "sA s7", "",
         {{3, S}}, "c7"},
        {"an opponent winning and no trump held: weakest", H, 3, "dA c7 dT", "sA s7 s8", "", {}, "c7"},
        {"all trumps: no obligation to trump; lone sevens pass while the tens are out, the master ace feeds",
         CardSuit::TA, 3, "dA dT c7 h7", "s7 sA s8", "", {}, "dA"},
    };
    // clang-format on
    for (const auto& row : cases) ExpectChoice(row);
}

}  // namespace
}  // namespace players_test
