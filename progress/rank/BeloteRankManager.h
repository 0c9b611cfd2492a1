#pragma once
// Decides each scored deal's result for the human's side and awards its experience.
#include <functional>

#include "progress/rank/DealScoreFacts.h"
#include "services/analytics/TurnMatchResult.h"

namespace progress {

using services::TurnMatchResult;

class BeloteRankManager {
public:
    static BeloteRankManager& GetInstance();

    static TurnMatchResult matchResult;  // result of the last scored deal
    bool lvlupNeedPlay = false;          // the last award raised the level; the banner has not finished

    // Where the deal's facts come from; by default the table state itself. Tests hand in their own.
    static void SetDealFactsProvider(std::function<DealScoreFacts()> provider);

    static TurnMatchResult Decide(const DealScoreFacts& facts);
    void CheckWinGame();
    void CheckWinGame(const DealScoreFacts& facts);
    // CheckWinGame, then +5 / +10 / +15 and the level raised when a threshold is passed. The caller
    // saves the rank file right after.
    void AddExp();
    void AddExp(const DealScoreFacts& facts);
    static int ExpFor(TurnMatchResult result);

private:
    std::function<DealScoreFacts()> dealFacts;
};

}  // namespace progress
