/*
 * Passes the deal events of the rules on to PlayerStatsInfo, which picks the current mode's set;
 * the recorder keeps no counters, and the rules need to know just its interface.
 */
#include "progress/stats/StatsRecorder.h"

#include "platform/core/Singleton.h"
#include "progress/stats/PlayerStatsInfo.h"

namespace progress {

void StatsRecorder::Update_RoundEnd(bool isOurTaken, bool isWin, int score) {
    PlayerStatsInfo::Update_RoundEnd(isOurTaken, isWin, score);
}

void StatsRecorder::Update_ContractsTaken(bool isOurTaken) { PlayerStatsInfo::Update_ContractsTaken(isOurTaken); }

void StatsRecorder::Update_BeloteRebelote() { PlayerStatsInfo::Update_BeloteRebelote(); }

StatsRecorder& StatsRecorder::GetInstance() {
    return platform::Singleton<StatsRecorder>::GetInstance();
}

}  // namespace progress
