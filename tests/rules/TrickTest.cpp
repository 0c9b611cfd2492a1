// A played card's bookkeeping, the winning card, and the scoring of a finished trick.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Log.h"
#include "rules/PreviousRoundRecord.h"
#include "rules/SimpleAI.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::CardSuit;
using rules::Group;

// Drives the table through each seat's SimpleAI and reads the results back from the table and the
// recording view. A card takes two steps: DropCard moves it from hand to pool, then
// UpdateMaxCardNow lets it compete for the lead.
class Trick : public RulesFixture {
protected:
    // Each seat plays the given card through its own SimpleAI, and the card lands.
    void Play(std::string_view plays) {
        // In 2:h9 the digit before the colon is seat 2 and substr(2) gives h9. Word order is play
        // order, so the first word of a trick sets the lead suit.
        std::istringstream words{std::string(plays)};
        for (std::string play; words >> play;) {
            const int seat = play[0] - '0';
            const rules::Card card = C(play.substr(2));
            // DropCard refuses a card the seat does not hold, so an undealt card is added first.
            if (!Seat(seat).HasHandCard(card)) Seat(seat).AddHandCard(card);
            ASSERT_TRUE(Seat(seat).mySimpleAI().DropCard(card)) << play;
            // DropCard leaves maxCardNow alone, so the landing is done by hand.
            Table().UpdateMaxCardNow(Table().cardsInDropPool.back());
        }
    }
};

TEST_F(Trick, DroppingACardMovesItFromTheHandToTheTable) {
    Deal(1, "sA h7");
    ASSERT_TRUE(Seat(1).mySimpleAI().DropCard(C("h7")));
    auto& t = Table();
    EXPECT_EQ(t.leadCardSuit, CardSuit::Heart);
    EXPECT_EQ(Text(t.cardsInDropPool), "h7");
    EXPECT_EQ(t.cardsInDropPool[0].owner, 1);
    EXPECT_EQ(t.hasBeenDropCardNum, 1);
    EXPECT_EQ(Text(Seat(1).handCards), "sA");
    ASSERT_EQ(view.dropped.size(), 1u);
    EXPECT_EQ(view.dropped[0].first, 1);
    // Landing comes later: nothing is winning until then.
    EXPECT_FALSE(t.maxCardNow.has_value());
    t.UpdateMaxCardNow(t.cardsInDropPool[0]);
    EXPECT_EQ(Text(*t.maxCardNow), "h7");
}

TEST_F(Trick, ACardNotInTheHandOrAFullTrickIsRefused) {
    platform::LogCapture log;
    Deal(1, "sA");
    EXPECT_FALSE(Seat(1).mySimpleAI().DropCard(C("h7")));
    EXPECT_TRUE(Table().cardsInDropPool.empty());
    EXPECT_EQ(Table().leadCardSuit, CardSuit::Default);
    Play("0:c7 1:c8 2:c9 3:cT");
    // Seat 0 is given dA so that the refusal comes from the four cards on the table and not from a
    // missing card.
    Deal(0, "dA");
    EXPECT_FALSE(Seat(0).mySimpleAI().DropCard(C("dA")));
    EXPECT_EQ(Table().hasBeenDropCardNum, 4);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 2);
}

TEST_F(Trick, WinningCardTracksTheStrongestAndLaterTiesWin) {
    struct Row {
        CardSuit trump;
        const char* plays;
        const char* winner;
        int highlights;
    };
    // Highlights count each new leader, the first card included. In the first row c7, cA, h7 and
    // h9 each beat the card before, giving 4; in the second nothing beats the led cK, not even sA,
    // which is neither club nor trump, giving 1.
    const Row rows[] = {
        {CardSuit::Heart, "0:c7 1:cA 2:h7 3:h9", "h9", 4},
        {CardSuit::Heart, "0:cK 1:c7 2:d8 3:sA", "cK", 1},
        {CardSuit::Spade, "1:dT 2:dA 3:s7 0:d7", "s7", 3},
        {CardSuit::TA, "0:s9 1:sJ 2:hJ 3:s7", "sJ", 2},
        {CardSuit::SA, "2:h9 3:hA 0:hT 1:sA", "hA", 2},
    };
    for (const Row& row : rows) {
        view.highlighted.clear();
        Table().trumpSuit = row.trump;
        Table().StartNextTrick();
        Table().hasBeenDropCardNum = 0;
        Play(row.plays);
        EXPECT_EQ(Text(*Table().maxCardNow), row.winner) << "trump " << rules::SuitName(row.trump) << ": " << row.plays;
        EXPECT_EQ(static_cast<int>(view.highlighted.size()), row.highlights) << row.plays;
    }
}

TEST_F(Trick, EqualStrengthPlayedLaterTakesTheLead) {
    // Two third-suit cards are equally strong; the later one becomes the winning card.
    Table().trumpSuit = CardSuit::Spade;
    // No card is dropped here, so the lead suit is set by hand. In a played trick the led card
    // would outrank both eights and hide the tie.
    Table().leadCardSuit = CardSuit::Heart;
    Table().UpdateMaxCardNow(C("c8", 1));
    Table().UpdateMaxCardNow(C("d8", 2));
    EXPECT_EQ(Table().maxCardNow->owner, 2);
}

struct ScoreRow {
    platform::GameMode mode;
    CardSuit trump;
    const char* plays;
    int cardsBefore;  // cards of the deal played before this trick
    int winnerSeat;
    int points;  // added to the winner's group
};

TEST_F(Trick, ScoringAddsTheTrickToTheWinnersGroup) {
    // Points are sums of card values. In the first row they are J 20 and 9 14 in trump, A 11 and T
    // 10. Where 28 cards went before, the final 10 is the last-trick bonus: K 4 + Q 3 + J 2 = 9,
    // then 10. An ace outside trump counts 11, but 6 under TA and 19 under SA.
    const ScoreRow rows[] = {
        {platform::GameMode::Belote, CardSuit::Heart, "0:hJ 1:h9 2:cA 3:cT", 0, 0, 20 + 14 + 11 + 10},
        {platform::GameMode::Belote, CardSuit::Heart, "1:sA 2:sT 3:s9 0:h7", 0, 0, 21},
        {platform::GameMode::Belote, CardSuit::Club, "3:dK 0:dQ 1:dJ 2:d7", 28, 3, 9 + 10},
        {platform::GameMode::Coinche, CardSuit::TA, "0:sJ 1:s9 2:hJ 3:sA", 0, 0, 14 + 9 + 14 + 6},
        {platform::GameMode::Coinche, CardSuit::SA, "2:dA 3:dJ 0:hA 1:d9", 0, 2, 19 + 2 + 19},
        {platform::GameMode::Coinche, CardSuit::Diamond, "1:dJ 2:d9 3:cA 0:d7", 28, 1, 20 + 14 + 11 + 10},
    };
    for (const ScoreRow& row : rows) {
        SCOPED_TRACE(std::string("trump ") + std::string(rules::SuitName(row.trump)) + ": " + row.plays);
        Table().ReinitializeData_nextGame();
        Table().gameMode = row.mode;
        Table().trumpSuit = row.trump;
        // The map is compared whole below, so an entry left by an earlier Coinche row would fail
        // the check.
        Table().RoundWinMap.clear();
        view.collections.clear();
        // Set before Play, whose four drops raise it: 28 + 4 = 32 is the whole pack, which makes
        // this the last trick.
        Table().hasBeenDropCardNum = row.cardsBefore;
        Play(row.plays);
        Table().ComputerScoreAfterRound();

        const Group group = rules::GroupOfSeat(row.winnerSeat);
        EXPECT_EQ(Table().RoundScoreNowOf(group), row.points);
        EXPECT_EQ(Table().RoundScoreNowOf(rules::OtherGroup(group)), 0);
        EXPECT_EQ(Table().WinRoudNumOf(group), 1);
        if (row.cardsBefore == 28) {
            EXPECT_EQ(Table().LastRoundWinner, row.winnerSeat);
        }
        // Tricks per seat are kept in Coinche; in Belote the map stays empty while the group's
        // count still rises.
        if (row.mode == platform::GameMode::Coinche) {
            EXPECT_EQ(Table().RoundWinMap, (std::map<int, int>{{row.winnerSeat, 1}}));
        } else {
            EXPECT_TRUE(Table().RoundWinMap.empty());
        }
        ASSERT_EQ(view.collections.size(), 1u);
        EXPECT_EQ(view.collections[0].oldScore, 0);
        EXPECT_EQ(view.collections[0].nowScore, row.points);
        EXPECT_EQ(view.collections[0].playerIndex, row.winnerSeat);

        // The winner leads next. The call also clears the pool and the winning card, so scoring
        // has to come before it.
        EXPECT_EQ(Table().StartNextTrick(), row.winnerSeat);
        EXPECT_EQ(Table().nowMovePlayerIndex, row.winnerSeat);
        EXPECT_TRUE(Table().cardsInDropPool.empty());
        EXPECT_FALSE(Table().maxCardNow.has_value());
        EXPECT_EQ(Table().leadCardSuit, CardSuit::Default);
    }
}

TEST_F(Trick, ASeatWithoutATrickHasNoEntryInTheTrickMap) {
    Table().gameMode = platform::GameMode::Coinche;
    Table().trumpSuit = CardSuit::Spade;
    Play("0:sJ 1:s7 2:s8 3:sA");
    Table().ComputerScoreAfterRound();
    Table().StartNextTrick();
    // Seat 0 wins again, as the trump nine ranks above king and queen. A zero entry for another
    // seat would fail the comparison of the whole map.
    Play("0:s9 1:hA 2:sQ 3:sK");
    Table().ComputerScoreAfterRound();
    EXPECT_EQ(Table().RoundWinMap, (std::map<int, int>{{0, 2}}));
    EXPECT_EQ(Table().TricksWonBySeat(1), 0);
}

TEST_F(Trick, AnIncompleteTrickIsNotScored) {
    platform::LogCapture log;
    Table().trumpSuit = CardSuit::Spade;
    Play("0:sJ 1:s7");
    Table().ComputerScoreAfterRound();
    EXPECT_EQ(Table().UsRoundScoreNow + Table().TheirRoundScoreNow, 0);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 1);
}

TEST_F(Trick, PreviousTrickRecordPutsEachCardAtItsSeat) {
    // The list is in play order, starting at seat 3, while slots are indexed by owner: cT, first
    // in the list, lands in slots[3]. Slot names spell ranks as numbers, so T gives c10 and A
    // gives c14.
    const auto cards = std::vector<rules::Card>{C("cT", 3), C("c7", 0), C("h9", 1), C("cA", 2)};
    const auto record = rules::PreviousRoundRecord::Build(cards, C("h9", 1), CardSuit::Heart);
    const char* names[] = {"c7", "h9", "c14", "c10"};
    for (int seat = 0; seat < 4; ++seat) {
        const auto& slot = record.slots[static_cast<std::size_t>(seat)];
        EXPECT_EQ(slot.cardName, names[seat]) << seat;
        EXPECT_EQ(slot.trumpTint, seat == 1) << seat;
        EXPECT_EQ(slot.winningFrame, seat == 1) << seat;
    }
}

}  // namespace
}  // namespace rules_test
