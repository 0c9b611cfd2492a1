// The table state's first player, its resets and its hand-over to the state machine.
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::CardSuit;
using rules::GameFlag;
using rules::Group;

class TableState : public RulesFixture {
protected:

    // Fills everything a deal touches with non-initial values.
    static void PlayOutADeal() {
        // The values need not form a possible deal; they only have to differ from the initial
        // ones, so that a field missed by a reset is noticed.
        auto& t = Table();
        t.hasTrumpCard = true;
        t.trumpCard = C("hJ", 0);
        t.trumpSuit = CardSuit::Heart;
        t.hasTrumpCardPlayerIndex = 3;
        t.SelectRound = rules::SelectRound::Round02;
        t.inPlayerSelect = true;
        t.maxCardNow = C("hA", 1);
        t.leadCardSuit = CardSuit::Club;
        t.hasBeenDropCardNum = 32;
        t.cardsInDropPool = Cards("c7 c8");
        t.LastRoundWinner = 2;
        t.bidScore = rules::BidScore::S120;
        t.bidSuit = CardSuit::SA;
        t.hasBid = t.hasCoinche = t.hasSurCoinche = true;
        t.hasBidPlayerIndex = 1;
        t.hasCoinchePlayerIndex = 2;
        t.hasSurCoinchePlayerIndex = 3;
        t.RoundWinMap = {{1, 5}, {3, 3}};
        t.UsTotalScore = 400;
        t.TheirTotalScore = 500;
        t.UsRoundScoreNow = 60;
        t.TheirRoundScoreNow = 102;
        t.UsBeloteScore = 20;
        t.TheirBeloteScore = 20;
        t.UsDeclarationScore = 1;
        t.TheirDeclarationScore = 2;
        t.UsWinRoudNum = 3;
        t.TheirWinRoudNum = 5;
        // 81 in each pool lets the tests tell a kept pool from one that was emptied.
        t.UsScorePool = t.TheirScorePool = 81;
        t.targetScore = 1001;
        t.Is_DeClaration = true;
        t.winner = Group::THEM;
        t.LoseStreaksNum = 2;
        // This map belongs to the seat, not to the table, so a reset of the table's own fields
        // alone would leave it filled.
        Seat(1).CallBeloteMap[CardSuit::Heart] = true;
    }

    static void ExpectDealFieldsReset() {
        auto& t = Table();
        EXPECT_FALSE(t.hasTrumpCard);
        EXPECT_FALSE(t.trumpCard.has_value());
        EXPECT_EQ(t.trumpSuit, CardSuit::Default);
        // Seat 0 is the reset value here, which is why the filled deal uses seat 3.
        EXPECT_EQ(t.hasTrumpCardPlayerIndex, 0);
        EXPECT_EQ(t.SelectRound, rules::SelectRound::Round01);
        EXPECT_FALSE(t.inPlayerSelect);
        EXPECT_FALSE(t.maxCardNow.has_value());
        EXPECT_EQ(t.leadCardSuit, CardSuit::Default);
        EXPECT_EQ(t.hasBeenDropCardNum, 0);
        // Adding the two sides is enough: the filled values are all positive, so a side left
        // uncleared keeps the sum above zero.
        EXPECT_EQ(t.UsRoundScoreNow + t.TheirRoundScoreNow, 0);
        EXPECT_EQ(t.UsBeloteScore + t.TheirBeloteScore, 0);
        EXPECT_EQ(t.UsDeclarationScore + t.TheirDeclarationScore, 0);
        EXPECT_EQ(t.UsWinRoudNum + t.TheirWinRoudNum, 0);
        EXPECT_TRUE(Seat(1).CallBeloteMap.empty());
    }
};

TEST_F(TableState, StartsWithTheInitialValues) {
    auto& t = Table();
    // The bonus for the last trick. Added to the 152 card points of a Belote deck it gives the 162
    // that the random deals expect.
    EXPECT_EQ(t.LastRoundRewardScore, 10);
    EXPECT_EQ(t.trumpSuit, CardSuit::Default);
    EXPECT_EQ(t.leadCardSuit, CardSuit::Default);
    EXPECT_EQ(t.bidScore, rules::BidScore::Default);
    EXPECT_EQ(t.bidSuit, CardSuit::Default);
    EXPECT_EQ(t.winner, Group::US);
    EXPECT_FALSE(t.GameEnd);
    EXPECT_EQ(t.targetScore, 0);
}

TEST_F(TableState, FirstPlayerIsDrawnOnceThenRotated) {
    auto& t = Table();
    // A local source with its own seed: RandomIndex draws from the source it is given, so this
    // test does not depend on the game's shared one.
    platform::RandomSource random(5);
    const int first = t.RandomIndex(std::nullopt, random);
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 3);
    EXPECT_EQ(t.firstMovePlayerIndex, first);
    EXPECT_EQ(t.lastFirstIndex, first);

    // Five steps visit each seat and wrap round: starting from seat 2 the first player goes 3, 0,
    // 1, 2, 3.
    for (int deal = 1; deal <= 5; ++deal) {
        t.ReinitializeData_nextGame();
        EXPECT_EQ(t.firstMovePlayerIndex, (first + deal) % 4);
    }
}

TEST_F(TableState, StoredFirstPlayerWinsOverTheDraw) {
    struct Row {
        int stored;
        int expected;  // -1: drawn
    };
    platform::RandomSource random(5);
    // A stored 0 is a real seat, not a missing value; that is what nullopt stands for. 7 and -2
    // lie outside 0 to 3, so a seat is drawn instead.
    for (const Row row : {Row{0, 0}, Row{3, 3}, Row{2, 2}, Row{7, -1}, Row{-2, -1}}) {
        // Created anew for each row, so the single warning expected below is counted for that row
        // alone.
        platform::LogCapture log;
        const int seat = Table().RandomIndex(row.stored, random);
        EXPECT_EQ(seat, Table().firstMovePlayerIndex);
        if (row.expected >= 0) {
            EXPECT_EQ(seat, row.expected) << "stored " << row.stored;
        } else {
            EXPECT_GE(seat, 0) << "stored " << row.stored;
            EXPECT_LE(seat, 3) << "stored " << row.stored;
            EXPECT_EQ(log.CountAt(platform::LogLevel::Warning), 1) << "stored " << row.stored;
        }
    }
}

TEST_F(TableState, SeatThreeHandsTheFirstMoveToSeatZero) {
    platform::RandomSource random(5);
    Table().RandomIndex(3, random);
    EXPECT_EQ(Table().ChangeHost(), 0);
    EXPECT_EQ(Table().firstMovePlayerIndex, 0);
    // The remembered index moves together with the current one, so the next rotation starts from
    // seat 0.
    EXPECT_EQ(Table().lastFirstIndex, 0);
}

TEST_F(TableState, NextDealClearsTheDealAndKeepsTheGame) {
    PlayOutADeal();
    // The mode decides how much the reset clears: in Belote the bid fields and RoundWinMap stay,
    // in Coinche they go.
    Table().gameMode = platform::GameMode::Belote;
    Table().ReinitializeData_nextGame();
    ExpectDealFieldsReset();
    auto& t = Table();
    EXPECT_EQ(t.UsTotalScore, 400);
    EXPECT_EQ(t.TheirTotalScore, 500);
    EXPECT_EQ(t.UsScorePool, 81);
    EXPECT_EQ(t.TheirScorePool, 81);
    EXPECT_EQ(t.LastRoundWinner, 2);
    EXPECT_EQ(t.targetScore, 1001);
    EXPECT_EQ(t.LoseStreaksNum, 2);
    // The cards on the table outlast this reset; only the new-game and replay resets empty the
    // pool.
    EXPECT_EQ(t.cardsInDropPool.size(), 2u);
    // Belote mode leaves the contract alone.
    EXPECT_TRUE(t.hasBid);
    EXPECT_EQ(t.RoundWinMap.size(), 2u);
}

TEST_F(TableState, NextCoincheDealAlsoClearsTheContract) {
    PlayOutADeal();
    Table().gameMode = platform::GameMode::Coinche;
    Table().ReinitializeData_nextGame();
    ExpectDealFieldsReset();
    auto& t = Table();
    EXPECT_TRUE(t.RoundWinMap.empty());
    EXPECT_FALSE(t.hasBid || t.hasCoinche || t.hasSurCoinche);
    // The filled deal put seats 1, 2 and 3 here, so any index left uncleared would keep the sum
    // above zero.
    EXPECT_EQ(t.hasBidPlayerIndex + t.hasCoinchePlayerIndex + t.hasSurCoinchePlayerIndex, 0);
    EXPECT_EQ(t.bidScore, rules::BidScore::Default);
    EXPECT_EQ(t.bidSuit, CardSuit::Default);
}

TEST_F(TableState, NewGameAndReplayResetTheGameButNotThePools) {
    struct Row {
        const char* name;
        // A pointer to the member function, so both resets go through the same checks and differ
        // only in the two expected values below.
        void (rules::GameController::*reset)();
        // A new game drops the target to 0 and turns declarations off, while a replay keeps the
        // 1001 and the setting of the game just played.
        int targetAfter;
        bool declarationsAfter;
    };
    const Row rows[] = {{"newGame", &rules::GameController::ReinitializeData_newGame, 0, false},
                        {"ReGame", &rules::GameController::ReinitializeData_ReGame, 1001, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Filled again for each row, because the first row's reset has already cleared the table.
        PlayOutADeal();
        const int firstBefore = Table().lastFirstIndex;
        (Table().*row.reset)();
        ExpectDealFieldsReset();
        auto& t = Table();
        EXPECT_EQ(t.UsTotalScore + t.TheirTotalScore, 0);
        EXPECT_EQ(t.targetScore, row.targetAfter);
        EXPECT_EQ(t.Is_DeClaration, row.declarationsAfter);
        EXPECT_EQ(t.winner, Group::US);
        EXPECT_EQ(t.LoseStreaksNum, 0);
        EXPECT_TRUE(t.cardsInDropPool.empty());
        EXPECT_EQ(t.UsScorePool, 81);
        EXPECT_EQ(t.TheirScorePool, 81);
        // Neither reset draws a new first player; both pass the turn on by one seat from the last
        // one.
        EXPECT_EQ(t.lastFirstIndex, (firstBefore + 1) % 4);
    }
}

TEST_F(TableState, ShiftInGameStateRaisesPlay) {
    Table().ShitfInGameState();
    // The vectors are compared in order, so both other flags must be lowered before isPlay is
    // raised, with no further writes.
    const std::vector<std::pair<GameFlag, bool>> expected = {
        {GameFlag::isNextGame, false}, {GameFlag::isGame, false}, {GameFlag::isPlay, true}};
    EXPECT_EQ(flags.writes, expected);
}

TEST_F(TableState, GameOverGoesToTheHigherTotalAndTiesToThem) {
    struct Row {
        int us, them;
        Group winner;
    };
    // The last row is a tie: with 1001 on both sides the win goes to THEM, so US needs a strictly
    // higher total.
    for (const Row row : {Row{1002, 640, Group::US}, Row{640, 1002, Group::THEM}, Row{1001, 1001, Group::THEM}}) {
        // Without this the writes of earlier rows would pile up and the comparison below would
        // fail from the second row on.
        flags.writes.clear();
        Table().UsTotalScore = row.us;
        Table().TheirTotalScore = row.them;
        Table().ToGameOver();
        EXPECT_EQ(Table().winner, row.winner) << row.us << " : " << row.them;
        EXPECT_TRUE(Table().GameEnd);
        const std::vector<std::pair<GameFlag, bool>> expected = {{GameFlag::isSettleScore, false},
                                                                  {GameFlag::isOver, true}};
        EXPECT_EQ(flags.writes, expected);
    }
    // The view is not cleared between rows, so three calls to ToGameOver add up to three
    // refreshes, one for each.
    EXPECT_EQ(view.scoreRefreshes, 3);
}

TEST_F(TableState, WorksWithNothingConnected) {
    // SetUp has connected the fakes, so the two links are cut here; both calls below must then get
    // by without a flag sink or a table view.
    Table().SetFlagSink(nullptr);
    Table().SetTableView(nullptr);
    Table().ShitfInGameState();
    Table().ToGameOver();
    EXPECT_TRUE(Table().GameEnd);
}

}  // namespace
}  // namespace rules_test
