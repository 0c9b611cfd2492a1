#include "app/ScreenModules.h"

#include "app/TitleModule.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "shell/localization/LocalizationComponents.h"
#include "shell/ui/UIManager.h"

namespace app {

void RegisterScreenModules() {
    shell::RegisterLocalizationComponents(platform::ComponentReaders::GetInstance());
    ui::UIManager::GetInstance().RegisterModuleType<TitleModule>(TitleModule::Name);
}

}  // namespace app
