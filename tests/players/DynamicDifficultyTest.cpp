// The partner's hand strengthened after a losing streak: which cards move, in which pairs, and that
// the human's hand and every card's owner stay right.
#include <gtest/gtest.h>

#include <array>

#include "platform/core/Log.h"
#include "players/decisions/DynamicDifficulty.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {
namespace {

using rules::CardSuit;

// Each exchange case deals four full hands, sets the contract and the losing streak on the shared
// table, runs ExcitationMechanism once and compares the swaps recorded by the view, order
// included. Seat 0 is the human and seat 2 the partner who is helped; seats 1 and 3 supply the
// cards. The other two tests call SwapCard directly, to fix what one exchange does to places and
// owners and what happens when a card is not there.
struct ExchangeCase {
    const char* what;
    CardSuit trump;
    int taker;
    int losingStreak;
    std::array<const char*, 4> hands;
    std::vector<std::string> expectedSwaps;  // "swap <given> <taken from seat 2>"
};

class DynamicDifficultyTest : public DecisionFixture {};

// The first two rows differ only in the streak, 1 against 2, so they pin the threshold. In the
// second, seat 1 holds the 7, jack and ace of hearts and keeps the ace, the highest by number,
// although the jack is the strongest trump; seat 3 keeps the 9 and gives the 8.
TEST_F(DynamicDifficultyTest, ExchangesByContractSide) {
    // clang-format off
    const ExchangeCase cases[] = {
        {"one lost deal: nothing moves", CardSuit::Heart, 0, 1,
         {"sJ sQ sK hK hQ hT cQ cT", "h7 hJ hA s8 s9 c7 c8 d7", "sA sT c9 cJ cK d8 d9 dK", "h8 h9 s7 cA dA dT dJ dQ"},
         {}},
        {"the human took: opponents give all trumps but their highest number", CardSuit::Heart, 0, 2,
         {"sJ sQ sK hK hQ hT cQ cT", "h7 hJ hA s8 s9 c7 c8 d7", "sA sT c9 cJ cK d8 d9 dK", "h8 h9 s7 cA dA dT dJ dQ"},
         {"swap h7 sA", "swap hJ sT", "swap h8 dK"}},
        {"the partner took; a lone opponent trump is kept", CardSuit::Heart, 2, 3,
         {"sJ sQ sK hK hQ hT cQ cT", "h7 hJ hA s8 s9 c7 c8 d7", "sA sT c9 cJ h9 d8 d9 dK", "h8 s7 cA dA dT dJ dQ cK"},
         {"swap h7 sA", "swap hJ sT"}},
        {"an opponent took: spare trumps, tens and aces, the partner's aces", CardSuit::Club, 3, 2,
         {"sJ sQ hJ h9 cQ cT dJ dQ", "hA s8 s9 h7 h8 d7 d8 d9", "sA sT sK hK hQ hT cK dK", "c7 c8 c9 cJ cA dA dT s7"},
         {"swap cA sA", "swap c9 hT", "swap dT sT", "swap dA dK", "swap hA hK"}},
        {"opponents in all trumps: only tens and aces move", CardSuit::TA, 1, 2,
         {"sJ sQ hJ h9 cQ cT dJ dQ", "c7 c8 c9 cJ cA dA dT s7", "sA sT sK hK hQ hT cK dK", "hA s8 s9 h7 h8 d7 d8 d9"},
         {"swap dT sA", "swap dA hT", "swap cA sT", "swap hA dK"}},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": trump " + std::string(rules::SuitName(row.trump)) + ", taker " +
                     std::to_string(row.taker) + ", hands [" + row.hands[0] + "] [" + row.hands[1] + "] [" +
                     row.hands[2] + "] [" + row.hands[3] + "]");
        // All four hands are dealt again because the previous row's swaps changed them.
        for (int seat = 0; seat < 4; ++seat) Deal(seat, row.hands[static_cast<std::size_t>(seat)]);
        auto& table = Table();
        table.trumpSuit = row.trump;
        table.hasTrumpCardPlayerIndex = row.taker;
        table.LoseStreaksNum = row.losingStreak;
        // A copy, so it still shows the hand as dealt after the exchange has run.
        const auto humanHand = Seat(0).handCards;
        view.calls.clear();

        players::DynamicDifficulty(rules::PlayerController::GetInstance(), table, &view).ExcitationMechanism();

        EXPECT_EQ(view.calls, row.expectedSwaps);
        EXPECT_EQ(Text(Seat(0).handCards), Text(humanHand));
        // A swap must trade one card for one and rewrite the owner of both; a card that kept its
        // old owner would fail here.
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(Seat(seat).handCards.size(), 8u);
            for (const auto& card : Seat(seat).handCards) EXPECT_EQ(card.owner, seat) << Text(card);
        }
    }
}

// The jack of hearts leaves index 1 of seat 1 and the 9 of clubs index 2 of seat 2, and each lands
// on the other's index; the remaining cards keep their order.
TEST_F(DynamicDifficultyTest, SwappedCardsTakeEachOthersPlaceInTheHand) {
    Deal(1, "h7 hJ hA s8");
    Deal(2, "sA sT c9 cJ");
    players::DynamicDifficulty(rules::PlayerController::GetInstance(), Table(), &view)
        .SwapCard(Seat(1), C("hJ"), Seat(2), C("c9"));
    EXPECT_EQ(Text(Seat(1).handCards), "h7 c9 hA s8");
    EXPECT_EQ(Text(Seat(2).handCards), "sA sT hJ cJ");
    EXPECT_EQ(Seat(1).handCards[1].owner, 1);
    EXPECT_EQ(Seat(2).handCards[2].owner, 2);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"swap hJ c9"}));
}

// Seat 2 does hold its card and only seat 1's is missing, so both cards have to be found before
// either hand is written.
TEST_F(DynamicDifficultyTest, SwapOfACardNotHeldChangesNothing) {
    Deal(1, "h7 hJ");
    Deal(2, "sA sT");
    // Created before the call so that the error logged during it is counted.
    platform::LogCapture log;
    players::DynamicDifficulty(rules::PlayerController::GetInstance(), Table(), &view)
        .SwapCard(Seat(1), C("hA"), Seat(2), C("sA"));
    EXPECT_EQ(Text(Seat(1).handCards), "h7 hJ");
    EXPECT_EQ(Text(Seat(2).handCards), "sA sT");
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace players_test
