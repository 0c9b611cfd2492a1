/*
 * Turns a deal's scores into a result and the result into experience. The facts come from the
 * installed provider or, with none set, from the table, and Decide hands each side's total to the
 * rules. AddExp keeps the result in matchResult and updates experience and level in the shared
 * PlayerRank, without saving them.
 */
#include "progress/rank/BeloteRankManager.h"

#include <limits>

#include "platform/core/Singleton.h"
#include "progress/rank/PlayerRank.h"
#include "rules/TurnMatchResult.h"

namespace progress {

TurnMatchResult BeloteRankManager::matchResult = TurnMatchResult::LOSE;

BeloteRankManager& BeloteRankManager::GetInstance() {
    return platform::Singleton<BeloteRankManager>::GetInstance();
}

void BeloteRankManager::SetDealFactsProvider(std::function<DealScoreFacts()> provider) {
    GetInstance().dealFacts = std::move(provider);
}

TurnMatchResult BeloteRankManager::Decide(const DealScoreFacts& facts) {
    return rules::DealResultForUs(facts.mode, facts.UsRoundScoreNow + facts.UsBeloteScore,
                                  facts.TheirRoundScoreNow + facts.TheirBeloteScore, facts.contractValue);
}

void BeloteRankManager::CheckWinGame() { CheckWinGame(dealFacts ? dealFacts() : DealScoreFacts::FromTable()); }

void BeloteRankManager::CheckWinGame(const DealScoreFacts& facts) { matchResult = Decide(facts); }

int BeloteRankManager::ExpFor(TurnMatchResult result) {
    switch (result) {
        case TurnMatchResult::WIN: return 15;
        case TurnMatchResult::HANGING: return 10;
        case TurnMatchResult::LOSE: break;
    }
    return 5;
}

void BeloteRankManager::AddExp() { AddExp(dealFacts ? dealFacts() : DealScoreFacts::FromTable()); }

void BeloteRankManager::AddExp(const DealScoreFacts& facts) {
    CheckWinGame(facts);
    // Cleared at each award, so it speaks of this deal alone.
    lvlupNeedPlay = false;
    PlayerRank& rank = PlayerRank::GetInstance();
    const int award = ExpFor(matchResult);
    // Compares before adding, since the sum could overflow a signed int; experience stops at the
    // largest int.
    rank.nowExp = rank.nowExp > std::numeric_limits<int>::max() - award ? std::numeric_limits<int>::max()
                                                                           : rank.nowExp + award;
    const int reached = PlayerRank::LevelForExp(rank.nowExp);
    // The level only rises: a stored level above what the experience gives is kept.
    if (rank.lelvel < reached) {
        rank.lelvel = reached;
        lvlupNeedPlay = true;
    }
}

}  // namespace progress
