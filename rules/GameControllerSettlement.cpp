// The settlement half of the table state: the pure settlement's result becomes game points, score
// sheet rows and statistics.
#include "rules/GameController.h"
#include "rules/RoundStatsRecorder.h"
#include "rules/ScoreSheet.h"
#include "rules/Settlement.h"

namespace rules {

SettlementResult GameController::ComputeSettlementScore() {
    if (gameMode == platform::GameMode::Coinche) return ComputeSettlementScore_Coinche();
    return ComputeSettlementScore_Belote();
}

// Adds to the running totals, so it must run exactly once per deal, and only after
// FillScoreSheetTotals, which works out the new totals from the old ones.
void GameController::ApplySettlement(const SettlementResult& result) {
    UsTotalScore += result.credit[At(Group::US)];
    TheirTotalScore += result.credit[At(Group::THEM)];
    if (statsRecorder) statsRecorder->Update_RoundEnd(result.isOurTaken, result.isWin, result.statsScore);
}

SettlementResult GameController::ComputeSettlementScore_Belote() {
    // Taken before the pool fields are overwritten below, so the score sheet receives the pool as
    // it stood before this deal.
    const DealPoints points = DealPoints::FromTable(*this);
    const SettlementResult result = SettleBelote(points);
    const Group taker = GroupOfSeat(hasTrumpCardPlayerIndex);

    if (scoreSheet) {
        scoreSheet->UpdateTrump(taker, trumpSuit);
        scoreSheet->UpdateBasicScore(UsRoundScoreNow, UsBeloteScore, TheirRoundScoreNow, TheirBeloteScore);
        scoreSheet->UpdateDeclarationScore(UsDeclarationScore, TheirDeclarationScore);
        if (result.capot) scoreSheet->UpdateCapotScore();
        // A hung deal skips the pool row; any other outcome passes the pool's winner and its
        // earlier amount to the sheet.
        if (result.outcome != ContractOutcome::Hung) scoreSheet->UpdateHungScore(result.poolWinner, points.pool);
    }
    // Both fields take the same value because the pool is one shared amount. The per-deal reset
    // leaves it alone, which carries it into the next deal.
    UsScorePool = TheirScorePool = result.poolAfter;
    FillScoreSheetTotals(result, false);
    ApplySettlement(result);
    return result;
}

// Follows the same order as the Belote version, but leaves the pool fields untouched and records
// the bid level along with the trump.
SettlementResult GameController::ComputeSettlementScore_Coinche() {
    const SettlementResult result = SettleCoinche(DealPoints::FromTable(*this));
    const Group taker = GroupOfSeat(hasTrumpCardPlayerIndex);

    if (scoreSheet) {
        scoreSheet->UpdateBidSuitAndScore(taker, trumpSuit, bidScore);
        scoreSheet->UpdateBasicScore(UsRoundScoreNow, UsBeloteScore, TheirRoundScoreNow, TheirBeloteScore);
        scoreSheet->UpdateDeclarationScore(UsDeclarationScore, TheirDeclarationScore);
        if (result.capot) scoreSheet->UpdateCapotScore();
    }
    FillScoreSheetTotals(result, true);
    ApplySettlement(result);
    return result;
}

void GameController::FillScoreSheetTotals(const SettlementResult& result, bool coinche) {
    if (!scoreSheet) return;
    scoreSheet->UpdateScore(result.credit[At(Group::US)], result.credit[At(Group::THEM)]);
    if (coinche)
        scoreSheet->UpdateResult_Coinche(GroupOfSeat(hasTrumpCardPlayerIndex), result.outcome == ContractOutcome::Made);
    // The credit is added here because the totals do not include it yet: with a total of 300 and a
    // credit of 90 the sheet gets 390. After ApplySettlement the same sum would give 480.
    scoreSheet->UpdateTotalScore(UsTotalScore + result.credit[At(Group::US)],
                                 TheirTotalScore + result.credit[At(Group::THEM)]);
}

}  // namespace rules
