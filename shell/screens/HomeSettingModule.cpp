/*
 * Runs the hall's menu panel from opening to the end of its fade-out. Creation joins the buttons
 * to member handlers, which switch the game mode, load another screen by name or open the privacy
 * page; a mode switch ends by closing the panel. Closing saves the settings, then starts the
 * closing animation and the mask's fade. The closing flag spans that fade and keeps out taps and a
 * second close until the fade ends or the panel opens again.
 */
#include "shell/screens/HomeSettingModule.h"

#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/TweenManager.h"
#include "progress/animations/AnimationManager.h"
#include "services/ads/ADClient.h"
#include "services/analytics/LogManager.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/MaskFadeClose.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/ExternalLinks.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIView.h"

namespace shell {
namespace {

void OpenViewSound() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
}

void LogButton(const char* name) {
    services::LogManager::GetInstance().LogSceneButton(name);
}

}  // namespace

void LoadModuleIfRegistered(const char* moduleName) {
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // The name is looked up among the registered types first, so a tap for an absent screen ends
    // in a log line and no load is tried.
    if (modules.RegisteredModuleTypes().count(moduleName))
        modules.LoadModule(moduleName, ui::CanvasType::UICanvas);
    else
        platform::LogInfo(std::string(moduleName) + " is not part of this build");
}

ui::WidgetList<HomeSettingModule> HomeSettingModule::DeclaredWidgets() {
    using M = HomeSettingModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::bgMaskImage>("BgMask#"),        ui::Bind<&M::panel>("HomeSettingPanel#"),
        ui::Bind<&M::closeBtn>("CloseBtn#"),         ui::Bind<&M::gameModeBtn>("GameModeBtn#"),
        ui::Bind<&M::gameModeLogo>("GameModeLogo#"), ui::Bind<&M::gameModeText>("GameModeText#"),
        ui::Bind<&M::styleBtn>("StyleBtn#"),         ui::Bind<&M::gameSettingBtn>("GameSettingBtn#"),
        ui::Bind<&M::rulesBtn>("RulesBtn#"),         ui::Bind<&M::privacyBtn>("Privacy#"),
    };
    return widgets;
}

void HomeSettingModule::OnModuleCreated() {
    const platform::LifeWatch alive = Watch();
    // The listener holds a bare this, so it tests the watch before it reads closing: the module
    // may be gone when the button fires. A null button gets no listener.
    const auto on = [this, alive](platform::Button* button, void (HomeSettingModule::*handler)()) {
        if (!button) return;
        button->OnClick().AddListener([this, alive, handler] {
            if (!platform::Expired(alive) && !closing) (this->*handler)();
        });
    };
    on(closeBtn, &HomeSettingModule::CloseThisView);
    on(gameModeBtn, &HomeSettingModule::OnGameModeChange);
    on(styleBtn, &HomeSettingModule::OnStatisticsClick);
    on(gameSettingBtn, &HomeSettingModule::OnGameSettingClick);
    on(rulesBtn, &HomeSettingModule::OnRulesClick);
    on(privacyBtn, &HomeSettingModule::OnPrivacyClick);
    // Must be read while the link is still at its own place; taken from a raised link, the
    // banner's height would be counted twice.
    if (privacyBtn) privacyBaseY = privacyBtn->GetElement().AnchoredPosition().y;
    MakePanelView();
}

void HomeSettingModule::MakePanelView() {
    // The panel pops in and out; the mask behind it fades on its own.
    if (!panel) return;
    // A view already on the panel is reused; one is added only when there is none.
    myUIView = panel->GetComponent<ui::UIView>();
    if (!myUIView) myUIView = panel->AddComponent<ui::UIView>();
}

void HomeSettingModule::OnEnable() {
    if (bgMaskImage) bgMaskImage->SetColor(defaultColor);
}

void HomeSettingModule::OpenModuleView() {
    // Opened again while the last close still fades: that close is called off.
    closing = false;
    if (bgMaskImage) {
        // The fade has to stop before the colour is set, or its next step would overwrite it. The
        // mask then takes taps again, which closing had let through.
        platform::Tweens().Kill(&bgMaskImage->GetElement());
        bgMaskImage->SetColor(defaultColor);
        bgMaskImage->SetRaycastTarget(true);
    }
    UIModuleBase::OpenModuleView();
    ModeRefrash(GameConst::GetInstance().gameMode);
    if (services::ADClient* ads = services::ADClient::Instance()) ads->SetBannerADVisibility(false);
    // Puts the link down in case it was raised during an earlier showing.
    OffBannerAdShow();
}

// The button reads "Switch to" beside the logo of the other mode; the logo carries the mode's name,
// so the name is not written a second time.
void HomeSettingModule::ModeRefrash(platform::GameMode gameMode) {
    // Takes the current mode, not the one to show: Belote gives "GameMode_c", any other value
    // "GameMode_b".
    const bool belote = gameMode == platform::GameMode::Belote;
    if (gameModeLogo)
        gameModeLogo->SetSprite(themes::SpriteManger::GetLanguageSprite(belote ? "GameMode_c" : "GameMode_b"));
}

void HomeSettingModule::OnGameModeChange() {
    OpenViewSound();
    GameConst& settings = GameConst::GetInstance();
    // Any mode but Belote turns into Belote. The new value is stored before the logo, the hall and
    // the save in CloseThisView, so that they all follow it.
    settings.gameMode =
        settings.gameMode == platform::GameMode::Belote ? platform::GameMode::Coinche : platform::GameMode::Belote;
    ModeRefrash(settings.gameMode);
    if (progress::AnimationManager* animations = progress::AnimationManager::GetInstance())
        animations->GameModeLogeChange();
    // The cast gives null when there is no hall or the module found is of another type; the
    // refresh is then skipped.
    if (auto* hall = dynamic_cast<HallModule*>(ui::UIManager::GetInstance().FindModule(HallModule::ModuleName)))
        hall->RefreshMode();
    CloseThisView();
}

void HomeSettingModule::OnStatisticsClick() {
    OpenViewSound();
    LogButton("Style");
    OffBannerAdShow();
    LoadModuleIfRegistered("ChangeThemModule");
}

void HomeSettingModule::OnGameSettingClick() {
    OpenViewSound();
    LogButton("Games");
    LoadModuleIfRegistered("SettingModule");
}

void HomeSettingModule::OnRulesClick() {
    OpenViewSound();
    LogButton("Rule");
    OffBannerAdShow();
    // The mode is read at the tap, so the book matches a switch made earlier.
    const bool coinche = GameConst::GetInstance().gameMode == platform::GameMode::Coinche;
    LoadModuleIfRegistered(coinche ? "CoincheRulesModule" : "RulesModule");
}

void HomeSettingModule::OnPrivacyClick() {
    LogButton("Private");
    ui::OpenExternalPage(ui::ExternalLinks::GetInstance().privacyPageUrl);
}

void HomeSettingModule::OnBannerAdShow() {
    services::ADClient* ads = services::ADClient::Instance();
    if (!privacyBtn || !ads || !ads->IsBannerADReady()) return;
    platform::Element& link = privacyBtn->GetElement();
    // Counted from the stored base and not from the present height, so repeated calls do not add
    // up: with a base of 40 and a banner of 100, the link stands at 140 after one call or three.
    link.SetAnchoredPosition({link.AnchoredPosition().x, privacyBaseY + ads->UIBannerAdHeight()});
}

void HomeSettingModule::OffBannerAdShow() {
    if (!privacyBtn) return;
    platform::Element& link = privacyBtn->GetElement();
    link.SetAnchoredPosition({link.AnchoredPosition().x, privacyBaseY});
}

void HomeSettingModule::CloseThisView() {
    // A close can also be asked for without a button, past the listeners' own test. Without this
    // check it would save, sound and animate again during the fade.
    if (closing) return;
    GameConst::SaveGameSetting();
    OpenViewSound();
    CloseModuleViewAnime();
}

void HomeSettingModule::CloseModuleViewAnime() {
    // Set before the fade is started: without a mask the callback that clears the flag runs at
    // once, and setting it afterwards would leave the buttons dead until the next opening.
    closing = true;
    UIModuleBase::CloseModuleViewAnime();
    if (services::ADClient* ads = services::ADClient::Instance()) ads->SetBannerADVisibility(true);
    FadeMaskThenDeactivate(*this, bgMaskImage, kMaskFadeSeconds, [this] { closing = false; });
}

}  // namespace shell
