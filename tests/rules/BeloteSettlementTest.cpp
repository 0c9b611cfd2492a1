// Belote mode: made, failed, hung and capot deals, the shared pool, the sheet and the statistics.
#include <gtest/gtest.h>

#include "rules/Settlement.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::CardSuit;
using rules::Group;

// One deal seen from the taker's side, so the same row serves whichever side took. Both pool flags
// are false for a hung deal, which pays the pool to nobody.
struct BeloteRow {
    int takerRound, takerBelote, defenceRound, defenceBelote, takerTricks;
    int takerGain, defenceGain;  // without the pool
    bool poolToTaker, poolToDefence;
    int poolAdded;  // by a hung deal; -1: the pool is emptied
    // What the statistics record for US, without the pool. A hung deal counts its full points
    // here: the 71+20 row credits US only 20 as taker but records 91.
    int statsScoreIfUsTake, statsScoreIfThemTake;
    bool capot;
};

class BeloteSettlement : public RulesFixture {
protected:
    // Writes a finished deal straight into the table in place of playing it. Totals and pools are
    // left alone, so a test may set them beforehand. The name hides the fixture's own Deal, which
    // takes a seat and a hand.
    void Deal(int takerSeat, int takerRound, int takerBelote, int defenceRound, int defenceBelote, int takerTricks) {
        auto& t = Table();
        t.gameMode = platform::GameMode::Belote;
        t.trumpSuit = CardSuit::Spade;
        t.hasTrumpCardPlayerIndex = takerSeat;
        const Group taker = rules::GroupOfSeat(takerSeat);
        t.RoundScoreNowOf(taker) = takerRound;
        t.BeloteScoreOf(taker) = takerBelote;
        t.WinRoudNumOf(taker) = takerTricks;
        t.RoundScoreNowOf(rules::OtherGroup(taker)) = defenceRound;
        t.BeloteScoreOf(rules::OtherGroup(taker)) = defenceBelote;
        // A deal has eight tricks, so the defence gets the rest; 0 or 8 for the taker makes the
        // deal a capot.
        t.WinRoudNumOf(rules::OtherGroup(taker)) = 8 - takerTricks;
    }
};

// The pure settlement over the worked rows, for every taker seat, with and without a pool waiting.
TEST(BeloteSettle, WorkedExamples) {
    // The belote counts in the comparison: 100+20 against 62 is made, 70+20 against 92 fails, and
    // 71+20 against 91 is a tie and hangs. A failed taker hands over everything, 70+20+92 = 182. A
    // side with all eight tricks scores 252 in place of 162, hence 272 with a belote. In a tie the
    // defence keeps its points, the taker keeps only its belote, and the taker's 71 goes into the
    // pool.
    const BeloteRow rows[] = {
        {100, 20, 62, 0, 5, 120, 62, true, false, -1, 120, 62, false},
        {70, 20, 92, 0, 3, 0, 182, false, true, -1, 0, 182, false},
        {0, 0, 162, 20, 0, 0, 272, false, true, -1, 0, 272, true},
        {162, 20, 0, 0, 8, 272, 0, true, false, -1, 272, 0, true},
        {81, 0, 81, 0, 4, 0, 81, false, false, 81, 81, 81, false},
        {71, 20, 91, 0, 4, 20, 91, false, false, 71, 91, 91, false},
    };
    for (const BeloteRow& row : rows) {
        // Seats 0 and 2 are US, 1 and 3 are THEM. Running all four shows that the side decides the
        // result, not the seat.
        for (int takerSeat : {0, 3, 2, 1}) {
            for (int pool : {0, 81}) {
                SCOPED_TRACE("taker seat " + std::to_string(takerSeat) + ", taker " + std::to_string(row.takerRound) +
                             "+" + std::to_string(row.takerBelote) + ", defence " + std::to_string(row.defenceRound) +
                             "+" + std::to_string(row.defenceBelote) + ", tricks " + std::to_string(row.takerTricks) +
                             ", pool " + std::to_string(pool));
                const Group taker = rules::GroupOfSeat(takerSeat);
                const Group defence = rules::OtherGroup(taker);
                rules::DealPoints points;
                points.taker = takerSeat;
                points.trump = CardSuit::Spade;
                points.roundScore[rules::At(taker)] = row.takerRound;
                points.beloteScore[rules::At(taker)] = row.takerBelote;
                points.tricks[rules::At(taker)] = row.takerTricks;
                points.roundScore[rules::At(defence)] = row.defenceRound;
                points.beloteScore[rules::At(defence)] = row.defenceBelote;
                points.tricks[rules::At(defence)] = 8 - row.takerTricks;
                points.pool = pool;

                const rules::SettlementResult result = rules::SettleBelote(points);
                EXPECT_EQ(result.credit[rules::At(taker)], row.takerGain + (row.poolToTaker ? pool : 0));
                EXPECT_EQ(result.credit[rules::At(defence)], row.defenceGain + (row.poolToDefence ? pool : 0));
                // A decided deal empties the pool; a hung one adds to what is waiting, so 81 and
                // another 71 give 152.
                EXPECT_EQ(result.poolAfter, row.poolAdded < 0 ? 0 : pool + row.poolAdded);
                EXPECT_EQ(result.capot, row.capot);
                const bool usTook = taker == Group::US;
                const bool made = row.poolToTaker, failed = row.poolToDefence;
                EXPECT_EQ(result.isOurTaken, usTook);
                // US wins by making its own contract or by THEM failing. In a hung deal both flags
                // are false, so isWin is false whoever took.
                EXPECT_EQ(result.isWin, usTook ? made : failed);
                EXPECT_EQ(result.statsScore, usTook ? row.statsScoreIfUsTake : row.statsScoreIfThemTake);
            }
        }
    }
}

TEST_F(BeloteSettlement, TheResultReachesTotalsPoolSheetAndStatistics) {
    Table().UsTotalScore = 300;
    Table().TheirTotalScore = 400;
    // Both fields mirror one pool, so it is paid out once: THEM reaches 400+120+81 = 601, not 682.
    Table().UsScorePool = Table().TheirScorePool = 81;
    Deal(3, 100, 20, 62, 0, 5);
    Table().ComputeSettlementScore();
    EXPECT_EQ(Table().TheirTotalScore, 400 + 120 + 81);
    EXPECT_EQ(Table().UsTotalScore, 300 + 62);
    EXPECT_EQ(Table().UsScorePool, 0);
    EXPECT_EQ(Table().TheirScorePool, 0);
    ASSERT_TRUE(sheet.score.has_value());
    // The pair is US first and includes the pool, 120+81 = 201 for THEM, while the statistics
    // below get only the score of US.
    EXPECT_EQ(*sheet.score, (std::pair{62, 201}));
    EXPECT_EQ(sheet.calls.back(), "Total 362 601");
    ASSERT_EQ(stats.roundEnds.size(), 1u);
    EXPECT_FALSE(stats.roundEnds[0].isOurTaken);
    EXPECT_FALSE(stats.roundEnds[0].isWin);
    EXPECT_EQ(stats.roundEnds[0].score, 62);
}

TEST_F(BeloteSettlement, SheetIsFilledInOrder) {
    Table().UsScorePool = Table().TheirScorePool = 81;
    Deal(2, 100, 20, 62, 0, 5);
    Table().ComputeSettlementScore();
    // The order of the lines is part of the check. Figures are US first, and the Hung line names
    // the side that receives the pool, ahead of the Score that already contains it.
    const std::vector<std::string> expected = {"Trump US Spade", "Basic 100 20 62 0", "Declaration 0 0", "Hung US 81",
                                               "Score 201 62",   "Total 201 62"};
    EXPECT_EQ(sheet.calls, expected);
}

TEST_F(BeloteSettlement, FailedCapotSheetMarksCapotAndHandsThePoolToTheDefence) {
    Table().UsScorePool = Table().TheirScorePool = 40;
    // Without a trick the taker loses even its belote: the defence gets 252+20+40 = 312, pool
    // included.
    Deal(1, 0, 20, 162, 0, 0);
    Table().ComputeSettlementScore();
    const std::vector<std::string> expected = {"Trump THEM Spade", "Basic 162 0 0 20", "Declaration 0 0", "Capot",
                                               "Hung US 40",       "Score 312 0",      "Total 312 0"};
    EXPECT_EQ(sheet.calls, expected);
}

TEST_F(BeloteSettlement, HungDealsAddUpAndGoToTheNextDecidedDeal) {
    struct Row {
        int takerSeat, takerRound, defenceRound;
        int usGain, themGain;  // from the third deal
    };
    // Two hung deals of 81 by US, then US makes (pool to US) or fails (pool to THEM).
    const Row rows[] = {{0, 100, 62, 100 + 162, 62}, {2, 70, 92, 0, 162 + 162}};
    for (const Row& row : rows) {
        Table().ReinitializeData_newGame();
        Table().UsScorePool = Table().TheirScorePool = 0;
        for (int hung = 0; hung < 2; ++hung) {
            Deal(0, 81, 0, 81, 0, 4);
            Table().ComputeSettlementScore();
            // Prepares the next deal but must leave the pool standing, or the two hung deals could
            // not add up to 162.
            Table().ReinitializeData_nextGame();
        }
        EXPECT_EQ(Table().UsScorePool, 162);
        EXPECT_EQ(Table().TheirScorePool, 162);
        // Read after the hung deals, since each of them already credits THEM, the defence, with
        // 81. The differences below then hold the third deal alone.
        const int usBefore = Table().UsTotalScore, themBefore = Table().TheirTotalScore;
        Deal(row.takerSeat, row.takerRound, 0, row.defenceRound, 0, 5);
        Table().ComputeSettlementScore();
        EXPECT_EQ(Table().UsTotalScore - usBefore, row.usGain) << "taker " << row.takerSeat;
        EXPECT_EQ(Table().TheirTotalScore - themBefore, row.themGain) << "taker " << row.takerSeat;
        EXPECT_EQ(Table().UsScorePool, 0);
        EXPECT_EQ(Table().TheirScorePool, 0);
    }
}

TEST_F(BeloteSettlement, APoolLeftAtGameOverGoesToTheNextGamesFirstDecidedDeal) {
    Deal(1, 81, 0, 81, 0, 4);
    Table().ComputeSettlementScore();
    Table().ToGameOver();
    // Keeps the pool but starts the totals again. If they were kept, US would end on 81+42,
    // because it was the defence in the hung deal.
    Table().ReinitializeData_ReGame();
    EXPECT_EQ(Table().UsScorePool, 81);
    Deal(3, 120, 0, 42, 0, 6);
    Table().ComputeSettlementScore();
    EXPECT_EQ(Table().TheirTotalScore, 120 + 81);
    EXPECT_EQ(Table().UsTotalScore, 42);
}

TEST_F(BeloteSettlement, AHungDealTakenByUsRaisesUsByItsBeloteOnly) {
    Deal(0, 71, 20, 91, 0, 4);
    Table().ComputeSettlementScore();
    EXPECT_EQ(Table().UsTotalScore, 20);
    EXPECT_EQ(Table().TheirTotalScore, 91);
}

}  // namespace
}  // namespace rules_test
