// Coinche mode: the contract test, coinche and surcoinche, capot and générale, the sheet and statistics.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "rules/GameDefine.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using rules::BidScore;
using rules::CardSuit;
using rules::Group;

// One deal under a contract. The taker's own tricks and the partner's are kept apart because a
// générale needs all eight from the taker's seat, while a capot accepts them from both.
struct CoincheRow {
    const char* contract;
    BidScore bid;
    CardSuit suit;
    bool coinche, surcoinche;
    int takerRound, takerBelote, defenceRound, defenceBelote;
    int takerSeatTricks, partnerTricks;
    bool made;
    int takerGain, defenceGain;
};

class CoincheSettlement : public RulesFixture {
protected:
    void Deal(int takerSeat, const CoincheRow& row) {
        auto& t = Table();
        // Has to come before the assignments below, which it could otherwise undo. For the same
        // reason a test sets its totals after calling Deal.
        t.ReinitializeData_newGame();
        t.gameMode = platform::GameMode::Coinche;
        t.hasTrumpCardPlayerIndex = takerSeat;
        t.bidScore = row.bid;
        t.bidSuit = t.trumpSuit = row.suit;
        t.hasBid = true;
        t.hasCoinche = row.coinche;
        t.hasSurCoinche = row.surcoinche;
        const Group taker = rules::GroupOfSeat(takerSeat);
        const Group defence = rules::OtherGroup(taker);
        t.RoundScoreNowOf(taker) = row.takerRound;
        t.BeloteScoreOf(taker) = row.takerBelote;
        t.RoundScoreNowOf(defence) = row.defenceRound;
        t.BeloteScoreOf(defence) = row.defenceBelote;
        // Tricks per seat; a seat without a trick has no entry.
        const int defenceTricks = 8 - row.takerSeatTricks - row.partnerTricks;
        t.RoundWinMap.clear();
        if (row.takerSeatTricks > 0) t.RoundWinMap[takerSeat] = row.takerSeatTricks;
        if (row.partnerTricks > 0) t.RoundWinMap[(takerSeat + 2) % 4] = row.partnerTricks;
        // All defence tricks go to the seat after the taker. The modulo wraps round the table: for
        // taker 3 the partner is 1 and this defender 0.
        if (defenceTricks > 0) t.RoundWinMap[(takerSeat + 1) % 4] = defenceTricks;
        // The same tricks again, now per side; they must agree with the map and add up to eight.
        t.WinRoudNumOf(taker) = row.takerSeatTricks + row.partnerTricks;
        t.WinRoudNumOf(defence) = defenceTricks;
    }
};

// The pure settlement: the deal's points in, each side's gain and the statistics' view out.
rules::DealPoints PointsOf(int takerSeat, const CoincheRow& row) {
    rules::DealPoints points;
    points.mode = platform::GameMode::Coinche;
    points.taker = takerSeat;
    points.trump = row.suit;
    points.bid = row.bid;
    points.coinched = row.coinche;
    points.surcoinched = row.surcoinche;
    const Group taker = rules::GroupOfSeat(takerSeat);
    const Group defence = rules::OtherGroup(taker);
    points.roundScore[rules::At(taker)] = row.takerRound;
    points.beloteScore[rules::At(taker)] = row.takerBelote;
    points.roundScore[rules::At(defence)] = row.defenceRound;
    points.beloteScore[rules::At(defence)] = row.defenceBelote;
    points.tricks[rules::At(taker)] = row.takerSeatTricks + row.partnerTricks;
    points.tricks[rules::At(defence)] = 8 - row.takerSeatTricks - row.partnerTricks;
    // The side's total alone cannot settle a générale: 7 and 1 make eight tricks for the side, yet
    // the contract fails.
    points.takerSeatTricks = row.takerSeatTricks;
    return points;
}

// To make a points contract the taker must reach the bid and also beat the defence. So 160 against
// 2 makes a bid of 160, but 81 against 81 and 80 against 82 both fail a bid of 80.
TEST(CoincheSettle, WorkedExamplesAndEdges) {
    // A made contract pays the taker's points, belote and contract, 110+20+100 = 230. A failed one
    // pays the defence 162, the contract and the taker's belote, if there is one: 162+100 = 262,
    // or 162+20+500 = 682 for the générale. A side with all the tricks counts 252, so a made capot
    // is 252+250 = 502 and a made générale with belote 252+20+500 = 772.
    const CoincheRow rows[] = {
        {"100 hearts", BidScore::S100, CardSuit::Heart, false, false, 110, 20, 52, 0, 4, 2, true, 230, 52},
        {"100 hearts, 90 < 100", BidScore::S100, CardSuit::Heart, false, false, 90, 0, 72, 0, 3, 1, false, 0, 262},
        {"100 hearts coinched", BidScore::S100, CardSuit::Heart, true, false, 110, 20, 52, 20, 3, 3, true, 460, 20},
        {"120 SA surcoinched", BidScore::S120, CardSuit::SA, true, true, 100, 0, 62, 0, 3, 2, false, 0, 1128},
        {"capot spades", BidScore::Capot, CardSuit::Spade, false, false, 162, 0, 0, 0, 5, 3, true, 502, 0},
        {"capot, taker alone", BidScore::Capot, CardSuit::Spade, false, false, 162, 0, 0, 0, 8, 0, true, 502, 0},
        {"capot missed by a trick", BidScore::Capot, CardSuit::Spade, false, false, 150, 0, 12, 0, 5, 2, false, 0, 412},
        {"générale TA, taker 7", BidScore::Generale, CardSuit::TA, false, false, 162, 20, 0, 0, 7, 1, false, 0, 682},
        {"générale TA coinched", BidScore::Generale, CardSuit::TA, true, false, 162, 20, 0, 0, 7, 1, false, 0, 1364},
        {"générale made", BidScore::Generale, CardSuit::Club, false, false, 162, 20, 0, 0, 8, 0, true, 772, 0},
        {"80 clubs tie", BidScore::S80, CardSuit::Club, false, false, 81, 0, 81, 0, 2, 2, false, 0, 242},
        {"80 clubs exactly", BidScore::S80, CardSuit::Club, false, false, 80, 0, 82, 0, 2, 2, false, 0, 242},
        {"160 made exactly", BidScore::S160, CardSuit::Diamond, false, false, 160, 0, 2, 0, 5, 2, true, 320, 2},
        {"failed without a trick", BidScore::S80, CardSuit::Heart, true, false, 0, 20, 162, 0, 0, 0, false, 0, 704},
    };
    // A coinche doubles the sum and a surcoinche takes it four times: 2*(110+20+100) = 460 and
    // 4*(162+120) = 1128. When a coinched contract is made, the defence loses its 52 and keeps
    // only its belote. Failing without a trick gives 2*(252+20+80) = 704.
    for (const CoincheRow& row : rows) {
        for (int takerSeat : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(row.contract) + ", taker seat " + std::to_string(takerSeat));
            const rules::SettlementResult result = rules::SettleCoinche(PointsOf(takerSeat, row));
            EXPECT_EQ(result.outcome == rules::ContractOutcome::Made, row.made);
            const Group taker = rules::GroupOfSeat(takerSeat);
            EXPECT_EQ(result.credit[rules::At(taker)], row.takerGain);
            EXPECT_EQ(result.credit[rules::At(rules::OtherGroup(taker))], row.defenceGain);
            // Nothing hangs in this mode: a tie is a failed contract, so the pool stays empty.
            EXPECT_EQ(result.poolAfter, 0);
            const bool usTook = taker == Group::US;
            EXPECT_EQ(result.isOurTaken, usTook);
            // US wins by making its own contract or by THEM failing; the comparison covers both
            // cases.
            EXPECT_EQ(result.isWin, usTook == row.made);
            EXPECT_EQ(result.statsScore, usTook ? (row.made ? row.takerGain : 0) : row.defenceGain);
        }
    }
}

TEST_F(CoincheSettlement, TheResultReachesTotalsSheetAndStatistics) {
    const CoincheRow row = {
        "100 hearts coinched", BidScore::S100, CardSuit::Heart, true, false, 110, 20, 52, 20, 3, 3, true, 460, 20};
    Deal(2, row);
    Table().UsTotalScore = 100;
    Table().ComputeSettlementScore();
    EXPECT_EQ(Table().UsTotalScore, 100 + 460);
    EXPECT_EQ(Table().TheirTotalScore, 20);
    ASSERT_TRUE(sheet.score.has_value());
    EXPECT_EQ(*sheet.score, (std::pair{460, 20}));
    ASSERT_EQ(stats.roundEnds.size(), 1u);
    EXPECT_TRUE(stats.roundEnds[0].isOurTaken);
    EXPECT_TRUE(stats.roundEnds[0].isWin);
    EXPECT_EQ(stats.roundEnds[0].score, 460);
}

TEST_F(CoincheSettlement, SheetIsFilledInOrder) {
    // The contract text and the two gains are not read in this test, so they stay empty and 0; the
    // 230 expected below is 110+20+100.
    const CoincheRow row = {"", BidScore::S100, CardSuit::Heart, false, false, 110, 20, 52, 0, 4, 2, true, 0, 0};
    Deal(1, row);
    Table().ComputeSettlementScore();
    // THEM took, yet the figures remain US first: 52 0, then 110 20. The 2 in the Bid line fits
    // the place of 100 in a list that starts at 80 and steps by ten. No pool is paid, so there is
    // no Hung line.
    const std::vector<std::string> expected = {"Bid THEM Heart 2", "Basic 52 0 110 20", "Declaration 0 0",
                                               "Score 52 230",     "Result THEM made",  "Total 52 230"};
    EXPECT_EQ(sheet.calls, expected);
}

TEST_F(CoincheSettlement, ContractValuesAndTexts) {
    int lookups = 0;
    // Must be in place before the lists are first used, because they look their names up once and
    // then keep them.
    rules::GameDefine::SetTextLookup([&](const std::string& key) {
        ++lookups;
        return "<" + key + ">";
    });
    const auto& options = rules::GameDefine::CoincheScoreOptions();
    const auto& values = rules::GameDefine::CoincheScoreValue();
    EXPECT_EQ(options[0], "80");
    EXPECT_EQ(options[8], "160");
    EXPECT_EQ(options[9], "<Capot>");
    EXPECT_EQ(options[10], "<General>");
    EXPECT_EQ(values[9], "<Capot>");
    EXPECT_EQ(values[10], "<Gen.>");
    EXPECT_EQ(rules::GameDefine::ContractValue(BidScore::Capot), 250);
    EXPECT_EQ(rules::GameDefine::ContractValue(BidScore::Generale), 500);
    EXPECT_EQ(rules::GameDefine::ContractValue(BidScore::S130), 130);

    // A later language change does not rename the shown contracts.
    rules::GameDefine::SetTextLookup([](const std::string&) { return std::string("other"); });
    EXPECT_EQ(rules::GameDefine::CoincheScoreOptions()[9], "<Capot>");
    // Two lists with two worded entries each make four lookups. The count also shows that reading
    // the lists again asks for nothing.
    EXPECT_EQ(lookups, 4);
}

TEST_F(CoincheSettlement, NoContractCountsZeroWithALogLine) {
    // Has to exist before the call, or the error line would not be captured.
    platform::LogCapture log;
    EXPECT_EQ(rules::GameDefine::ContractValue(BidScore::Default), 0);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace rules_test
