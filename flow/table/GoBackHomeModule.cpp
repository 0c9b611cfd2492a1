#include "flow/table/GoBackHomeModule.h"

#include "flow/table/GameModule_Belote.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"

namespace flow {
namespace {

void OnClick(ui::UIModuleBase& module, const char* widget, std::function<void()> handler) {
    ui::UIWidget* found = module.FindWidget(widget);
    if (!found || !found->Button()) return;
    const platform::LifeWatch alive = module.Watch();
    found->Button()->OnClick().AddListener([alive, handler = std::move(handler)] {
        if (!platform::Expired(alive)) handler();
    });
}

void PlaySwitchSound() { ui::SoundManager::GetInstance().PlaySound(ui::SoundType::SwitchBtn); }

}  // namespace

platform::Switch* GoBackHomeModule::SwitchOf(const char* widget) const {
    ui::UIWidget* found = FindWidget(widget);
    return found ? found->Switch() : nullptr;
}

void GoBackHomeModule::OnModuleCreated() {
    OnClick(*this, "ResumeBtn#", [this] { CloseThisView(); });
    OnClick(*this, "LeaveBtn#", [this] { OnHome(); });
    struct Binding {
        const char* widget;
        void (GoBackHomeModule::*handler)(bool);
    };
    static constexpr Binding Bindings[] = {{"SpeedSwitch#", &GoBackHomeModule::OnSpeedValueChange},
                                           {"SoundSwitch#", &GoBackHomeModule::OnSoundValueChange},
                                           {"HintsSwitch#", &GoBackHomeModule::OnTipsOpenChange}};
    const platform::LifeWatch alive = Watch();
    for (const Binding& b : Bindings)
        if (platform::Switch* sw = SwitchOf(b.widget)) {
            const auto handler = b.handler;
            sw->OnValueChanged().AddListener([this, alive, handler](bool on) {
                if (!platform::Expired(alive)) (this->*handler)(on);
            });
        }
}

void GoBackHomeModule::SetValueText(const char* widget, const char* key) {
    if (ui::UIWidget* found = FindWidget(widget); found && found->Text())
        found->Text()->SetText(GameModule_Belote::Localized(key));
}

void GoBackHomeModule::OpenOver(GameModule_Belote& over) {
    table = &over;
    const shell::GameConst& settings = shell::GameConst::GetInstance();
    // Set from the settings without a sound and without a change.
    playSound = false;
    if (platform::Switch* sw = SwitchOf("SpeedSwitch#")) sw->SetIsOnWithoutNotify(settings.quickGame);
    if (platform::Switch* sw = SwitchOf("SoundSwitch#")) sw->SetIsOnWithoutNotify(settings.soundsOpen);
    if (platform::Switch* sw = SwitchOf("HintsSwitch#")) sw->SetIsOnWithoutNotify(settings.tipsOpen);
    SetValueText("SpeedValue#", settings.quickGame ? "Fast" : "Slow");
    SetValueText("SoundValue#", settings.soundsOpen ? "ON" : "OFF");
    SetValueText("HintsValue#", settings.tipsOpen ? "ON" : "OFF");
    playSound = true;
    GetElement().SetActive(true);
    GetElement().SetAsLastSibling();
}

void GoBackHomeModule::OnSpeedValueChange(bool fast) {
    if (!playSound) return;
    PlaySwitchSound();
    shell::GameConst::GetInstance().quickGame = fast;
    SetValueText("SpeedValue#", fast ? "Fast" : "Slow");
}

void GoBackHomeModule::OnSoundValueChange(bool on) {
    if (!playSound) return;
    shell::GameConst::GetInstance().soundsOpen = on;
    platform::Audio().SetMasterVolumeOn(on);
    if (on) PlaySwitchSound();
    SetValueText("SoundValue#", on ? "ON" : "OFF");
}

void GoBackHomeModule::OnTipsOpenChange(bool on) {
    if (!playSound) return;
    PlaySwitchSound();
    shell::GameConst::GetInstance().tipsOpen = on;
    SetValueText("HintsValue#", on ? "ON" : "OFF");
}

void GoBackHomeModule::CloseThisView() {
    shell::GameConst::SaveGameSetting();
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    if (table) table->isLookingOther = false;
    GetElement().SetActive(false);
}

void GoBackHomeModule::OnHome() {
    PlaySwitchSound();
    platform::LogInfo("GoHome_Gaming");
    ui::UIManager& modules = ui::UIManager::GetInstance();
    if (!modules.FindModule(InitParamsModule::ModuleName))
        modules.PreLoadModule(InitParamsModule::ModuleName, ui::CanvasType::UICanvas);
    if (ui::UIModuleBase* confirm = modules.FindModule(InitParamsModule::ModuleName)) {
        confirm->GetElement().SetActive(true);
        confirm->GetElement().SetAsLastSibling();
    }
}

void InitParamsModule::OnModuleCreated() {
    OnClick(*this, "LeaveConfirmBtn#", [this] { OnClickBack(); });
    OnClick(*this, "StayBtn#", [this] { OnClickContinue(); });
}

void InitParamsModule::OnClickBack() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    shell::GameConst::SaveGameSetting();
    GetElement().SetActive(false);
    if (ui::UIModuleBase* menu = ui::UIManager::GetInstance().FindModule(GoBackHomeModule::ModuleName))
        menu->GetElement().SetActive(false);
    if (onLeave) onLeave();
}

void InitParamsModule::OnClickContinue() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    GetElement().SetActive(false);
}

}  // namespace flow
