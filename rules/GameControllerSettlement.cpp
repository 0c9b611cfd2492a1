// The settlement half of the table state: a finished deal's points become game points.
#include "platform/core/Log.h"
#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "rules/RoundStatsRecorder.h"
#include "rules/ScoreSheet.h"

namespace rules {

void GameController::ComputeSettlementScore() {
    if (gameMode == platform::GameMode::Coinche)
        ComputeSettlementScore_Coinche();
    else
        ComputeSettlementScore_Belote();
}

void GameController::ComputeSettlementScore_Belote() {
    const Group taker = GroupOfSeat(hasTrumpCardPlayerIndex);
    const Group defence = OtherGroup(taker);
    int takerPoints = RoundScoreNowOf(taker) + BeloteScoreOf(taker);
    const int defencePoints = RoundScoreNowOf(defence) + BeloteScoreOf(defence);
    const int takerTricks = WinRoudNumOf(taker);
    const int pool = UsScorePool;  // both pools always hold the same value
    const bool usTook = taker == Group::US;

    if (scoreSheet) {
        scoreSheet->UpdateTrump(taker, trumpSuit);
        scoreSheet->UpdateBasicScore(UsRoundScoreNow, UsBeloteScore, TheirRoundScoreNow, TheirBeloteScore);
        scoreSheet->UpdateDeclarationScore(UsDeclarationScore, TheirDeclarationScore);
    }

    int takerCredit = 0;
    int defenceCredit = 0;
    bool isOurTaken = usTook;
    bool isWin = false;
    int statsScore = 0;

    if (takerPoints > defencePoints) {
        if (takerTricks == 8) {
            takerPoints = BeloteScoreOf(taker) + kCapotScore;
            if (scoreSheet) scoreSheet->UpdateCapotScore();
        }
        takerCredit = takerPoints + DeclarationScoreOf(taker) + pool;
        defenceCredit = defencePoints + DeclarationScoreOf(defence);
        TotalScoreOf(taker) += takerCredit;
        TotalScoreOf(defence) += defenceCredit;
        if (scoreSheet) scoreSheet->UpdateHungScore(taker, pool);
        isWin = usTook;
        statsScore = (usTook ? takerPoints : defencePoints) + UsDeclarationScore;
        UsScorePool = TheirScorePool = 0;
    } else if (takerPoints < defencePoints) {
        const int points = FailedContractPoints(takerTricks, takerPoints, defencePoints);
        defenceCredit = points + pool;
        TotalScoreOf(defence) += defenceCredit;
        if (scoreSheet) scoreSheet->UpdateHungScore(defence, pool);
        isWin = !usTook;
        statsScore = usTook ? 0 : points;
        UsScorePool = TheirScorePool = 0;
    } else {
        // Hung: the defence keeps its points, the taker only its belote; the rest waits in the pool.
        defenceCredit = defencePoints + DeclarationScoreOf(defence);
        takerCredit = BeloteScoreOf(taker);
        TotalScoreOf(defence) += defenceCredit;
        TotalScoreOf(taker) += takerCredit;
        UsScorePool = TheirScorePool = pool + RoundScoreNowOf(taker) + DeclarationScoreOf(taker);
        isWin = false;
        statsScore = UsRoundScoreNow + UsBeloteScore + UsDeclarationScore;
    }

    if (scoreSheet) {
        scoreSheet->UpdateScore(usTook ? takerCredit : defenceCredit, usTook ? defenceCredit : takerCredit);
        scoreSheet->UpdateTotalScore(UsTotalScore, TheirTotalScore);
    }
    if (statsRecorder) statsRecorder->Update_RoundEnd(isOurTaken, isWin, statsScore);
}

bool GameController::RoundResult_Coinche(int TrumpGroupScore, int NotTrumpGroupScore) const {
    if (NotTrumpGroupScore >= TrumpGroupScore) return false;
    const int taker = hasTrumpCardPlayerIndex;
    switch (bidScore) {
        case BidScore::Generale: return TricksWonBySeat(taker) > 7;
        case BidScore::Capot: return TricksWonBySeat(taker) + TricksWonBySeat(PartnerSeatOf(taker)) > 7;
        default: return TrumpGroupScore >= GameDefine::ContractValue(bidScore);
    }
}

void GameController::ComputeSettlementScore_Coinche() {
    const Group taker = GroupOfSeat(hasTrumpCardPlayerIndex);
    const Group defence = OtherGroup(taker);
    int takerPoints = RoundScoreNowOf(taker) + BeloteScoreOf(taker);
    int defencePoints = RoundScoreNowOf(defence) + BeloteScoreOf(defence);
    const int takerTricks = WinRoudNumOf(taker);
    const int contractValue = GameDefine::ContractValue(bidScore);
    const bool usTook = taker == Group::US;
    const bool made = RoundResult_Coinche(takerPoints, defencePoints);

    if (scoreSheet) {
        scoreSheet->UpdateBidSuitAndScore(taker, trumpSuit, bidScore);
        scoreSheet->UpdateBasicScore(UsRoundScoreNow, UsBeloteScore, TheirRoundScoreNow, TheirBeloteScore);
        scoreSheet->UpdateDeclarationScore(UsDeclarationScore, TheirDeclarationScore);
    }

    int takerCredit = 0;
    int defenceCredit = 0;
    int statsScore = 0;
    if (made) {
        if (takerTricks == 8) {
            takerPoints = BeloteScoreOf(taker) + kCapotScore;
            if (scoreSheet) scoreSheet->UpdateCapotScore();
        }
        takerPoints += contractValue;
        if (hasCoinche) {
            takerPoints *= 2;
            defencePoints = BeloteScoreOf(defence);
        }
        if (hasSurCoinche) takerPoints *= 2;
        takerCredit = takerPoints + DeclarationScoreOf(taker);
        defenceCredit = defencePoints + DeclarationScoreOf(defence);
        TotalScoreOf(taker) += takerCredit;
        TotalScoreOf(defence) += defenceCredit;
        statsScore = usTook ? takerCredit : defenceCredit;
    } else {
        const int multiplier = (hasCoinche ? 2 : 1) * (hasSurCoinche ? 2 : 1);
        const int points =
            (FailedContractPoints(takerTricks, takerPoints, defencePoints) + contractValue) * multiplier;
        defenceCredit = points;
        TotalScoreOf(defence) += defenceCredit;
        statsScore = usTook ? 0 : points;
    }

    if (scoreSheet) {
        scoreSheet->UpdateScore(usTook ? takerCredit : defenceCredit, usTook ? defenceCredit : takerCredit);
        scoreSheet->UpdateResult_Coinche(taker, made);
        scoreSheet->UpdateTotalScore(UsTotalScore, TheirTotalScore);
    }
    if (statsRecorder) statsRecorder->Update_RoundEnd(usTook, made == usTook, statsScore);
}

int GameController::FailedContractPoints(int takerTricks, int takerPoints, int defencePoints) {
    if (takerTricks > 0) return takerPoints + defencePoints + UsDeclarationScore + TheirDeclarationScore;
    if (scoreSheet) scoreSheet->UpdateCapotScore();
    return kCapotScore + UsBeloteScore + TheirBeloteScore + UsDeclarationScore + TheirDeclarationScore;
}

}  // namespace rules
