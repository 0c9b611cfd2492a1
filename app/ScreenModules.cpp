#include "app/ScreenModules.h"

#include "app/TitleModule.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/GoBackHomeModule.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "shell/localization/LocalizationComponents.h"
#include "shell/ui/UIManager.h"

namespace app {

void RegisterScreenModules() {
    shell::RegisterLocalizationComponents(platform::ComponentReaders::GetInstance());
    ui::UIManager& modules = ui::UIManager::GetInstance();
    modules.RegisterModuleType<TitleModule>(TitleModule::Name);
    modules.RegisterModuleType<flow::GameModule_Belote>(flow::GameModule_Belote::ModuleName);
    modules.RegisterModuleType<flow::SelectTrumpCardModule>(flow::SelectTrumpCardModule::ModuleName);
    modules.RegisterModuleType<flow::GoBackHomeModule>(flow::GoBackHomeModule::ModuleName);
    modules.RegisterModuleType<flow::InitParamsModule>(flow::InitParamsModule::ModuleName);
    modules.RegisterModuleType<progress::SettlementScoreModule>(progress::SettlementScoreModule::ModuleName);
    modules.RegisterModuleType<progress::GameOverModule>(progress::GameOverModule::ModuleName);
}

}  // namespace app
