// The computer's answer in the Belote trump selection: take at 34 trump points with the turned card,
// name the suit with the best trump ranks in the second pass, or pass.
#include <gtest/gtest.h>

#include "players/decisions/TrumpSelectionAi.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {
namespace {

using rules::AuctionCall;
using rules::CardSuit;
using rules::SelectRound;

class TrumpSelectionAiTest : public DecisionFixture {};

struct SelectionCase {
    const char* what;
    SelectRound round;
    const char* hand;
    const char* turned;
    AuctionCall expected;
};

TEST_F(TrumpSelectionAiTest, TakesAtThirtyFourTrumpPoints) {
    // clang-format off
    const SelectionCase cases[] = {
        {"turned jack with the nine: 20 + 14", SelectRound::Round01, "h9 s7 s8 c7 d8", "hJ",
         AuctionCall::Take(CardSuit::Heart)},
        {"turned jack with ace and ten: 20 + 11 + 10", SelectRound::Round01, "hA hT s7 c7 d8", "hJ",
         AuctionCall::Take(CardSuit::Heart)},
        {"turned jack with king and queen: 27 passes", SelectRound::Round01, "hK hQ s7 c7 d8", "hJ", AuctionCall::Pass()},
        {"turned seven with jack and nine: 34 + 0", SelectRound::Round01, "cJ c9 s7 h7 d8", "c7",
         AuctionCall::Take(CardSuit::Club)},
        {"second pass: spade points pass the test, diamond ranks name the suit", SelectRound::Round02,
         "sJ s9 d9 dA dK", "h7", AuctionCall::NameSuit(CardSuit::Diamond)},
        {"second pass below 34 in every suit passes", SelectRound::Round02, "sJ sA d9 dA dK", "h7",
         AuctionCall::Pass()},
        {"second pass may name the turned card's suit", SelectRound::Round02, "hJ h9 s7 c8 d7", "h8",
         AuctionCall::NameSuit(CardSuit::Heart)},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": hand [" + row.hand + "], turned " + row.turned + ", pass " +
                     std::to_string(static_cast<int>(row.round) + 1));
        auto& table = Table();
        table.SelectRound = row.round;
        Deal(1, row.hand);
        EXPECT_EQ(players::TrumpSelectionAi(table).AiSelectResult(Seat(1), C(row.turned)), row.expected);
    }
}

TEST_F(TrumpSelectionAiTest, EqualRankSumsGoToTheSuitFirstInTheView) {
    // Spades and clubs both sum 8 + 7; spades come first in the hand, hearts is shorter still.
    Deal(3, "sJ s9 cJ c9 h7");
    Table().SelectRound = SelectRound::Round02;
    EXPECT_EQ(players::TrumpSelectionAi::AiSelectBestTrumpCardInDic(Seat(3)), CardSuit::Spade);
    Deal(3, "cJ c9 sJ s9 h7");
    EXPECT_EQ(players::TrumpSelectionAi::AiSelectBestTrumpCardInDic(Seat(3)), CardSuit::Club);
}

}  // namespace
}  // namespace players_test
