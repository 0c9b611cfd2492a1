#include "app/GameEndings.h"

#include "flow/game/GameFSM.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceScheduler.h"
#include "progress/ending/BeloteFinishGameManger.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "shell/ui/UIManager.h"

namespace app {
namespace {

// Made hidden, after the first frame is on screen (no deal ends sooner): the deal's scoring fills the
// sheet before it is shown.
platform::Sequence MakeEndingScreens() {
    co_await platform::NextFrame();  // started before the loop: this is the first frame, not yet drawn
    co_await platform::NextFrame();
    ui::UIManager& modules = ui::UIManager::GetInstance();
    modules.PreLoadModule(progress::SettlementScoreModule::ModuleName, ui::CanvasType::GameCanvas);
    modules.PreLoadModule(progress::GameOverModule::ModuleName, ui::CanvasType::UICanvas);
}

}  // namespace

void ConnectGameEndings(flow::GameFSM& game, bool playersOwn) {
    auto* ending = platform::CurrentScene()
                       .SystemRoot()
                       .CreateChild("BeloteFinishGameManger")
                       ->AddComponent<progress::BeloteFinishGameManger>();
    ending->awardsProgress = playersOwn;
    platform::Sequences().Start(MakeEndingScreens(), {ending, ending->Watch()});
    game.screens.dealEnd = [] {
        if (progress::BeloteFinishGameManger::instance) progress::BeloteFinishGameManger::instance->GameTurnEnd();
    };
    game.screens.showGameOver = [] { ui::UIManager::GetInstance().OpenModule(progress::GameOverModule::ModuleName); };
}

}  // namespace app
