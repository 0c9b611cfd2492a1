#include "app/StartScreens.h"

#include "flow/game/GameFSM.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/LobbyModule.h"
#include "shell/ui/UIManager.h"

namespace app {

void ConnectStartScreens(flow::GameFSM& game, bool offerWelcome) {
    shell::HallModule::offerWelcome = offerWelcome;
    game.screens.showLobby = [] {
        ui::UIManager::GetInstance().LoadModule(shell::LobbyModule::ModuleName, ui::CanvasType::BgCanvas);
    };
    game.screens.showHall = [] {
        ui::UIManager& modules = ui::UIManager::GetInstance();
        modules.CloseModuleWithoutAnime(shell::LobbyModule::ModuleName);
        modules.LoadModule(shell::HallModule::ModuleName, ui::CanvasType::GameCanvas);
    };
    game.screens.closeHall = [] {
        ui::UIManager::GetInstance().CloseModuleWithoutAnime(shell::HallModule::ModuleName);
    };
    // The machine entered its first state before these were joined.
    if (game.stateName == "gameMenu") game.screens.showLobby();
}

}  // namespace app
