/*
 * Waits, update by update, for the hall to be active in the scene, then tries the named module
 * once and destroys its own element.
 */
#include "app/ScreenOpener.h"

#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "shell/screens/HallModule.h"
#include "shell/ui/UIManager.h"

namespace app {

void ScreenOpener::Update(const platform::GameClock&) {
    ui::UIManager& modules = ui::UIManager::GetInstance();
    const ui::UIModuleBase* hall = modules.FindModule(shell::HallModule::ModuleName);
    if (!hall || !hall->GetElement().ActiveInHierarchy()) return;
    if (modules.RegisteredModuleTypes().count(moduleName))
        modules.LoadModule(moduleName, ui::CanvasType::UICanvas);
    else
        platform::LogError("--open: there is no screen named \"" + moduleName + "\"");
    // Reached after an unknown name too, so the error is logged once and not on every update.
    GetElement().Destroy();
}

}  // namespace app
