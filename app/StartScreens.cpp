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
        // Hidden and off the back key's stack until the machine shows it again.
        if (ui::UIModuleBase* hall = ui::UIManager::GetInstance().FindModule(shell::HallModule::ModuleName))
            if (hall->GetElement().ActiveSelf()) hall->CloseModuleViewAnime();
    };
    // The machine entered its first state before these were joined.
    if (game.stateName == "gameMenu") game.screens.showLobby();
}

}  // namespace app
