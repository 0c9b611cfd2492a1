// A computer move end to end: the chosen card leaves the hand for the table, what it reveals is
// recorded for everyone, and a king or queen of trumps brings the belote and rebelote.
#include <gtest/gtest.h>

#include "players/decisions/CardPlayAi.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {
namespace {

using rules::CardSuit;

class CardPlayAiTest : public DecisionFixture {
protected:
    rules::Card Move(int seat) {
        rules::SimpleAI& ai = Seat(seat).mySimpleAI();
        const auto played = players::CardPlayAi(ai, Table(), &view).AiSelectCardToPlay(ai.LimitHandCards(Table()));
        EXPECT_TRUE(played.has_value());
        Table().UpdateMaxCardNow(*played);
        return *played;
    }

    static void ClearTrick() {
        auto& table = Table();
        table.cardsInDropPool.clear();
        table.maxCardNow.reset();
        table.leadCardSuit = CardSuit::Default;
    }
};

TEST_F(CardPlayAiTest, DiscardIsPlayedAndRecordedAsVoids) {
    StartPlay(CardSuit::Heart);
    Trick(0, "cA");
    Deal(1, "s7 sK d8");

    const rules::Card played = Move(1);

    EXPECT_EQ(Text(played), "s7");
    EXPECT_EQ(played.owner, 1);
    EXPECT_EQ(Text(Seat(1).handCards), "sK d8");
    EXPECT_EQ(Text(Table().cardsInDropPool), "cA s7");
    EXPECT_TRUE(Table().playerHandCardStatusMap[1][CardSuit::Club]);
    EXPECT_TRUE(Table().playerHandCardStatusMap[1][CardSuit::Heart]);
    EXPECT_FALSE(Table().playerHandCardStatusMap[1][CardSuit::Spade]);
    EXPECT_TRUE(view.calls.empty());
}

struct BeloteCase {
    const char* what;
    CardSuit trump;
    const char* hand;  // the seat leads every trick with its weakest card
    std::vector<std::string> expectedCalls;
    int expectedPoints;
};

TEST_F(CardPlayAiTest, KingAndQueenOfTrumpsAnnounceBeloteThenRebelote) {
    // clang-format off
    const BeloteCase cases[] = {
        {"queen then king of trumps", CardSuit::Heart, "hK hQ", {"playing 3 Belote", "playing 3 Rebelote"}, 20},
        {"a king of trumps alone says nothing", CardSuit::Heart, "hK h7", {}, 0},
        {"a plain king and queen say nothing", CardSuit::Heart, "sK sQ", {}, 0},
        {"all trumps: every suit's pair counts", CardSuit::TA, "cK cQ", {"playing 3 Belote", "playing 3 Rebelote"}, 20},
    };
    // clang-format on
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.what) + ": trump " + std::string(rules::SuitName(row.trump)) + ", hand [" +
                     row.hand + "]");
        ClearTrick();
        Table().TheirBeloteScore = 0;
        Table().hasBeenDropCardNum = 16;  // the fifth trick: announcements count
        Seat(3).CallBeloteMap.clear();
        view.calls.clear();
        StartPlay(row.trump);
        Deal(3, row.hand);

        Move(3);
        ClearTrick();
        Move(3);

        EXPECT_EQ(view.calls, row.expectedCalls);
        EXPECT_EQ(Table().TheirBeloteScore, row.expectedPoints);
    }
}

}  // namespace
}  // namespace players_test
