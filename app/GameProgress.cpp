/*
 * Installs capture-free callbacks on the game and on the static hooks of GameModule_Belote; each
 * looks up its singleton only when it fires, so connecting reads no progress data.
 */
#include "app/GameProgress.h"

#include "flow/game/GameFSM.h"
#include "flow/table/GameModule_Belote.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsRecorder.h"
#include "rules/GameController.h"

namespace app {

void ConnectProgress(flow::GameFSM& game) {
    // The lobby has loaded the statistics and the level before any game starts.
    game.screens.gameStarted = [] { progress::PlayerStatsInfo::Update_GameStart(); };
    // The result is read from the rules table, not passed in, so this must fire while winner and
    // UsTotalScore still describe the game just finished.
    game.screens.gameEnded = [] {
        const rules::GameController& table = rules::GameController::GetInstance();
        progress::PlayerStatsInfo::Update_GameEnd(table.winner == rules::Group::US, table.UsTotalScore);
    };
    flow::GameModule_Belote::SetContractsTakenSink(
        [](bool isOurs) { progress::StatsRecorder::GetInstance().Update_ContractsTaken(isOurs); });
    flow::GameModule_Belote::SetExperienceSource([] {
        const progress::ExpBarValues bar = progress::PlayerRank::ExpBar();
        return flow::ExperienceView{progress::PlayerRank::GetInstance().lelvel, bar.gained, bar.span};
    });
}

}  // namespace app
