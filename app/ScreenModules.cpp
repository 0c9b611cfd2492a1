/*
 * Fills the two registries that screens are built from. The shared component readers take in the
 * localization and the setting-input kinds, then the shared UIManager gets one module type for
 * each screen, keyed by the name the class itself carries. Because a type and its key come from
 * the same class, callers elsewhere load or find a screen by that constant and never spell the
 * name out. The table built here is also what ScreenOpener consults before it loads a screen.
 */
#include "app/ScreenModules.h"

#include "flow/table/GameModule_Belote.h"
#include "flow/table/GoBackHomeModule.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "progress/ending/GameOverModule.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/profilescreen/PlayerInfoModule.h"
#include "services/rating/RateDialog.h"
#include "shell/localization/LocalizationComponents.h"
#include "shell/screens/ChangeThemModule.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/HomeSettingModule.h"
#include "shell/screens/LobbyModule.h"
#include "shell/screens/RuleTextPage.h"
#include "shell/screens/SettingInputComponents.h"
#include "shell/screens/SettingModule.h"
#include "shell/screens/StartDialogs.h"
#include "shell/screens/rules/CoincheRulesModule.h"
#include "shell/screens/rules/RulesModule.h"
#include "shell/ui/UIManager.h"

namespace app {

// Has to run before anything loads a module by name. ConnectStartScreens can load the lobby at
// once, so this comes before it at start-up. A new screen needs its header included above and a
// line of its own here; without the line ScreenOpener reports its name as unknown.
void RegisterScreenModules() {
    shell::RegisterLocalizationComponents(platform::ComponentReaders::GetInstance());
    shell::RegisterSettingInputComponents(platform::ComponentReaders::GetInstance());
    // The same instance that ScreenOpener and the start screens load from, so what is registered
    // here is what they find.
    ui::UIManager& modules = ui::UIManager::GetInstance();
    modules.RegisterModuleType<shell::LobbyModule>(shell::LobbyModule::ModuleName);
    modules.RegisterModuleType<shell::HallModule>(shell::HallModule::ModuleName);
    modules.RegisterModuleType<shell::WelcomeModule>(shell::WelcomeModule::ModuleName);
    modules.RegisterModuleType<shell::QuitGameModule>(shell::QuitGameModule::ModuleName);
    modules.RegisterModuleType<shell::DefaultModule>(shell::DefaultModule::ModuleName);
    modules.RegisterModuleType<shell::BasicRulesModule>(shell::BasicRulesModule::ModuleName);
    modules.RegisterModuleType<shell::TerminologyModule>(shell::TerminologyModule::ModuleName);
    modules.RegisterModuleType<shell::RuleIntroductionModule>(shell::RuleIntroductionModule::ModuleName);
    modules.RegisterModuleType<shell::RulesModule>(shell::RulesModule::ModuleName);
    modules.RegisterModuleType<shell::CoincheRulesModule>(shell::CoincheRulesModule::ModuleName);
    modules.RegisterModuleType<flow::GameModule_Belote>(flow::GameModule_Belote::ModuleName);
    modules.RegisterModuleType<flow::SelectTrumpCardModule>(flow::SelectTrumpCardModule::ModuleName);
    modules.RegisterModuleType<flow::GoBackHomeModule>(flow::GoBackHomeModule::ModuleName);
    // No header in the list above bears this module's name; it arrives with one of the flow
    // headers.
    modules.RegisterModuleType<flow::InitParamsModule>(flow::InitParamsModule::ModuleName);
    modules.RegisterModuleType<progress::SettlementScoreModule>(progress::SettlementScoreModule::ModuleName);
    modules.RegisterModuleType<progress::GameOverModule>(progress::GameOverModule::ModuleName);
    modules.RegisterModuleType<shell::HomeSettingModule>(shell::HomeSettingModule::ModuleName);
    modules.RegisterModuleType<shell::SettingModule>(shell::SettingModule::ModuleName);
    modules.RegisterModuleType<shell::ChangeThemModule>(shell::ChangeThemModule::ModuleName);
    modules.RegisterModuleType<services::RateDialog>(services::RateDialog::ModuleName);
    modules.RegisterModuleType<progress::PlayerInfoModule>(progress::PlayerInfoModule::ModuleName);
}

}  // namespace app
