/*
 * Runs the menu laid over a running game and the confirmation that stands between it and leaving.
 * OpenOver loads the current settings into three switches, each switch handler writes its change
 * straight back to GameConst, and SaveGameSetting is called when the menu is closed or the leave
 * is confirmed. The leave button does not leave by itself: it brings up InitParamsModule, whose
 * confirm handler hides both panels and only then calls onLeave.
 */
#include "flow/table/GoBackHomeModule.h"

#include "flow/table/GameModule_Belote.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/LogManager.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"

namespace flow {
namespace {

// A button absent from the layout is skipped. The listener carries a life watch of the module,
// because the handlers capture a bare this: a click that arrives after the module is gone must do
// nothing.
void OnClick(ui::UIModuleBase& module, platform::Button* button, std::function<void()> handler) {
    if (!button) return;
    const platform::LifeWatch alive = module.Watch();
    button->OnClick().AddListener([alive, handler = std::move(handler)] {
        if (!platform::Expired(alive)) handler();
    });
}

void PlaySwitchSound() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::SwitchBtn);
}

}  // namespace

// Pairs each widget field with its name in the layout. The fields start null, and the code below
// tests them before use, so a panel without one of these widgets still works.
ui::WidgetList<GoBackHomeModule> GoBackHomeModule::DeclaredWidgets() {
    using M = GoBackHomeModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::resumeBtn>("ResumeBtn#"),     ui::Bind<&M::leaveBtn>("LeaveBtn#"),
        ui::Bind<&M::speedSwitch>("SpeedSwitch#"), ui::Bind<&M::soundSwitch>("SoundSwitch#"),
        ui::Bind<&M::hintsSwitch>("HintsSwitch#"), ui::Bind<&M::speedValue>("SpeedValue#"),
        ui::Bind<&M::soundValue>("SoundValue#"),   ui::Bind<&M::hintsValue>("HintsValue#"),
    };
    return widgets;
}

void GoBackHomeModule::OnModuleCreated() {
    // Must be read while the button still stands where the layout put it. Both the raise and the
    // return are computed from this value, so a position read after a raise would become the new
    // base.
    if (leaveBtn) homeRestingPosition = leaveBtn->GetElement().AnchoredPosition();
    OnClick(*this, resumeBtn, [this] { CloseThisView(); });
    OnClick(*this, leaveBtn, [this] { OnHome(); });
    struct Binding {
        platform::Switch* control;
        void (GoBackHomeModule::*handler)(bool);
    };
    const Binding bindings[] = {{speedSwitch, &GoBackHomeModule::OnSpeedValueChange},
                                {soundSwitch, &GoBackHomeModule::OnSoundValueChange},
                                {hintsSwitch, &GoBackHomeModule::OnTipsOpenChange}};
    const platform::LifeWatch alive = Watch();
    for (const Binding& b : bindings)
        if (b.control) {
            // Copied out because b refers to the local array, which is gone by the time the player
            // moves a switch.
            const auto handler = b.handler;
            b.control->OnValueChanged().AddListener([this, alive, handler](bool on) {
                if (!platform::Expired(alive)) (this->*handler)(on);
            });
        }
}

// Takes a localisation key, not the finished text.
void GoBackHomeModule::SetValueText(platform::Text* text, const char* key) {
    if (text) text->SetText(GameModule_Belote::Localized(key));
}

// Only the address of the table is kept, for CloseThisView, so the table must outlive the open
// menu.
void GoBackHomeModule::OpenOver(GameModule_Belote& over) {
    table = &over;
    const shell::GameConst& settings = shell::GameConst::GetInstance();
    // Set from the settings without a sound and without a change.
    playSound = false;
    // playSound guards more than the sound: while it is false the three change handlers return at
    // once, so a notification raised during this fill would neither write a setting nor touch a
    // label.
    if (speedSwitch) speedSwitch->SetIsOnWithoutNotify(settings.quickGame);
    if (soundSwitch) soundSwitch->SetIsOnWithoutNotify(settings.soundsOpen);
    if (hintsSwitch) hintsSwitch->SetIsOnWithoutNotify(settings.tipsOpen);
    SetValueText(speedValue, settings.quickGame ? "Fast" : "Slow");
    SetValueText(soundValue, settings.soundsOpen ? "ON" : "OFF");
    SetValueText(hintsValue, settings.tipsOpen ? "ON" : "OFF");
    // From here on a switch change counts as the player's. The field starts false, so nothing is
    // stored before the first opening.
    playSound = true;
    OnBannerAdShow();
    GetElement().SetActive(true);
    GetElement().SetAsLastSibling();
}

void GoBackHomeModule::OnBannerAdShow() {
    if (!leaveBtn) return;
    // Raised only as far as it takes to clear the banner: in the middle of the panel it may need none.
    platform::Element& home = leaveBtn->GetElement();
    home.SetAnchoredPosition(homeRestingPosition);
    // The rise is added to the resting position, not to the current one, so repeated calls do not
    // add up: with rest at y 100 and a rise of 40, the button stands at 140 after the first call
    // and after the second.
    home.SetAnchoredPosition(homeRestingPosition + platform::Vec2{0, services::RiseToClearBanner(home)});
}

void GoBackHomeModule::OffBannerAdShow() {
    if (leaveBtn) leaveBtn->GetElement().SetAnchoredPosition(homeRestingPosition);
}

void GoBackHomeModule::OnSpeedValueChange(bool fast) {
    if (!playSound) return;
    PlaySwitchSound();
    // Changes the setting in memory; saving waits until the menu closes or the leave is confirmed.
    shell::GameConst::GetInstance().quickGame = fast;
    SetValueText(speedValue, fast ? "Fast" : "Slow");
}

void GoBackHomeModule::OnSoundValueChange(bool on) {
    if (!playSound) return;
    shell::GameConst::GetInstance().soundsOpen = on;
    // The volume is switched before the click sound is asked for, so turning the sound on can be
    // heard at once; turning it off plays nothing.
    platform::Audio().SetMasterVolumeOn(on);
    if (on) PlaySwitchSound();
    SetValueText(soundValue, on ? "ON" : "OFF");
}

void GoBackHomeModule::OnTipsOpenChange(bool on) {
    if (!playSound) return;
    PlaySwitchSound();
    // TableRound reads this when the human's turn begins, so a reminder already scheduled for the
    // current turn is not called off by it.
    shell::GameConst::GetInstance().tipsOpen = on;
    SetValueText(hintsValue, on ? "ON" : "OFF");
}

void GoBackHomeModule::CloseThisView() {
    shell::GameConst::SaveGameSetting();
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    // Null until the first OpenOver.
    if (table) table->isLookingOther = false;
    OffBannerAdShow();
    GetElement().SetActive(false);
}

void GoBackHomeModule::OnHome() {
    PlaySwitchSound();
    services::LogManager::GetInstance().LogSceneButton("GoHome_Gaming");
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // The panel is loaded on first use and reused later. The lookup below is made again after the
    // load, so a panel that could not be loaded simply leaves the menu as it is.
    if (!modules.FindModule(InitParamsModule::ModuleName))
        modules.PreLoadModule(InitParamsModule::ModuleName, ui::CanvasType::UICanvas);
    if (ui::UIModuleBase* confirm = modules.FindModule(InitParamsModule::ModuleName)) {
        confirm->GetElement().SetActive(true);
        confirm->GetElement().SetAsLastSibling();
    }
}

ui::WidgetList<InitParamsModule> InitParamsModule::DeclaredWidgets() {
    static constexpr ui::WidgetBinding<InitParamsModule> widgets[] = {
        ui::Bind<&InitParamsModule::leaveConfirmBtn>("LeaveConfirmBtn#"),
        ui::Bind<&InitParamsModule::stayBtn>("StayBtn#"),
    };
    return widgets;
}

void InitParamsModule::OnModuleCreated() {
    OnClick(*this, leaveConfirmBtn, [this] { OnClickBack(); });
    OnClick(*this, stayBtn, [this] { OnClickContinue(); });
}

// Hides the menu directly and not through CloseThisView, so the table's isLookingOther is not
// touched here and the OpenView sound is not played. The settings therefore have to be saved here
// as well.
void InitParamsModule::OnClickBack() {
    services::TryInterstitialAtNextRound();
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    shell::GameConst::SaveGameSetting();
    GetElement().SetActive(false);
    // The cast yields null both when no menu is found and when the module found is of another
    // type.
    if (auto* menu =
            dynamic_cast<GoBackHomeModule*>(ui::UIManager::GetInstance().FindModule(GoBackHomeModule::ModuleName))) {
        menu->OffBannerAdShow();
        menu->GetElement().SetActive(false);
    }
    // Last, so that both panels are already hidden when the game reacts. Calling an empty
    // std::function would throw, hence the test.
    if (onLeave) onLeave();
}

// Only the confirmation goes away; the menu underneath stays open with its switches as they were.
void InitParamsModule::OnClickContinue() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    GetElement().SetActive(false);
}

}  // namespace flow
