/*
 * Runs a settings screen with two panels: its controls are drawn from GameConst and
 * LanguageService, a player's change is written back there at once, and SaveGameSetting follows
 * when the screen closes. Two flags hold handlers back: playSound mutes the switch handlers while
 * the screen fills itself in, and closing stops the button handlers during the closing fade.
 * revertCor holds the one running panel change; opening, closing and a newer change stop it before
 * they go on.
 */
#include "shell/screens/SettingModule.h"

#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "progress/animations/AnimationManager.h"
#include "rules/PlayerController.h"
#include "services/analytics/LogManager.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/HomeSettingModule.h"
#include "shell/screens/MaskFadeClose.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIView.h"

namespace shell {
namespace {

constexpr platform::Color kUnselectedLabel{0.12f, 0.165f, 0.14f, 1};  // #1F2A24 on the light button
constexpr platform::Color kSelectedLabel{1, 1, 1, 1};

void Play(ui::SoundType sound) {
    ui::SoundManager::GetInstance().PlaySound(sound);
}

// Adds a view when the element has none, so the template need not supply it. A null element gives
// null, which ChangePanels refuses and the open and close paths test for.
ui::UIView* ViewOf(platform::Element* element) {
    if (!element) return nullptr;
    if (auto* view = element->GetComponent<ui::UIView>()) return view;
    return element->AddComponent<ui::UIView>();
}

}  // namespace

ui::WidgetList<SettingModule> SettingModule::DeclaredWidgets() {
    using M = SettingModule;
    // Static storage keeps this table alive after the function returns, whether or not the
    // returned list copies it.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::bgMaskImage>("BgMask#"),
        ui::Bind<&M::settingPanelElement>("SettingPanel#"),
        ui::Bind<&M::languagePanelElement>("LanguagePanel#"),
        ui::Bind<&M::speedSlider>("GameModeSlider#"),
        ui::Bind<&M::soundSlider>("SoundSlider#"),
        ui::Bind<&M::tipsOpenSlider>("TipsOpenSlider#"),
        ui::Bind<&M::speedText>("OptionText_Speed#"),
        ui::Bind<&M::soundText>("OptionText_Sound#"),
        ui::Bind<&M::tipsOpenText>("OptionText_TipsOpen#"),
        ui::Bind<&M::languageText>("OptionText_Language#"),
        ui::Bind<&M::languageBtn>("LanguageBtn#"),
        ui::Bind<&M::basicRulesBtn>("BasicRulesBtn#"),
        ui::Bind<&M::terminologyBtn>("TerminologyBtn#"),
        ui::Bind<&M::ruleIntroductionBtn>("RuleIntroductionBtn#"),
        ui::Bind<&M::doneBtn>("DoneBtn#"),
        ui::Bind<&M::languageBackBtn>("LanguageBackBtn#"),
        ui::Bind<&M::laguageOptions>("LaguageOptions#"),
    };
    return widgets;
}

void SettingModule::OnModuleCreated() {
    // The order is fixed by SetLanguageLook, which picks index 1 for the selected button and 0 for
    // the others.
    languageImages = {themes::SpriteManger::GetInterfaceSprite("Button_Neutral"),
                      themes::SpriteManger::GetInterfaceSprite("Button_Primary")};
    MakePanelViews();
    BindButtons();
}

// Only the main panel becomes myUIView; the language panel is hidden separately in OpenModuleView
// and CloseModuleViewAnime.
void SettingModule::MakePanelViews() {
    settingPanel = ViewOf(settingPanelElement);
    languagePanel = ViewOf(languagePanelElement);
    myUIView = settingPanel;
}

void SettingModule::BindButtons() {
    const platform::LifeWatch alive = Watch();
    // Wraps a button handler so that it runs only while the module lives and is not closing. The
    // lifetime test has to come first: closing is a member, and reading it through a dead module
    // would be undefined behaviour.
    const auto guarded = [this, alive](std::function<void()> handler) {
        return [this, alive, handler = std::move(handler)] {
            if (!platform::Expired(alive) && !closing) handler();
        };
    };
    const auto on = [&](platform::Button* button, std::function<void()> handler) {
        if (button) button->OnClick().AddListener(guarded(std::move(handler)));
    };
    on(doneBtn, [this] { OnDoneBtnClick(); });
    on(languageBtn, [this] { GoToLanguagePanel(); });
    on(languageBackBtn, [this] { BackToSettingPanel(); });
    on(basicRulesBtn, [] { LoadModuleIfRegistered("BasicRulesModule"); });
    on(terminologyBtn, [] { LoadModuleIfRegistered("TerminologyModule"); });
    on(ruleIntroductionBtn, [] { LoadModuleIfRegistered("RuleIntroductionModule"); });

    // Switch handlers are not held back by closing; playSound is their filter. The new value
    // passed by the event is ignored, because the handlers read the switch themselves.
    const auto onSwitch = [&](platform::Switch* control, void (SettingModule::*handler)()) {
        if (!control) return;
        control->OnValueChanged().AddListener([this, alive, handler](bool) {
            if (!platform::Expired(alive)) (this->*handler)();
        });
    };
    onSwitch(speedSlider, &SettingModule::OnSpeedValueChange);
    onSwitch(soundSlider, &SettingModule::OnSoundValueChange);
    onSwitch(tipsOpenSlider, &SettingModule::OnTipsOpenChange);

    const std::vector<std::string>& names = LanguageService::GetInstance().LanguageNames;
    // Stops at the shorter of the name list and kLanguageCount, so neither an extra name nor a
    // missing one leads to a bad index. The index is captured by value, which gives each button
    // its own.
    for (int i = 0; i < static_cast<int>(names.size()) && i < kLanguageCount; ++i) {
        platform::Element* button = LanguageButton(i);
        auto* control = button ? button->GetComponent<platform::Button>() : nullptr;
        if (!control) {
            platform::LogWarning("The language panel has no button " + names[static_cast<std::size_t>(i)] + "#");
            continue;
        }
        control->OnClick().AddListener(guarded([this, i] { OnLanguageSelectClick(i); }));
    }
}

// Finds a language button by name among the direct children of laguageOptions: a language listed
// as "English" needs a child called "English#". An index outside the name list, or no matching
// child, gives null.
platform::Element* SettingModule::LanguageButton(int languageIndex) const {
    const std::vector<std::string>& names = LanguageService::GetInstance().LanguageNames;
    if (!laguageOptions || languageIndex < 0 || languageIndex >= static_cast<int>(names.size())) return nullptr;
    const std::string name = names[static_cast<std::size_t>(languageIndex)] + "#";
    for (std::size_t i = 0; i < laguageOptions->ChildCount(); ++i)
        if (laguageOptions->Child(i)->Name() == name) return laguageOptions->Child(i);
    return nullptr;
}

// Sets picture and label colour together. A button that is missing, or lacks one of the two parts,
// is passed over without a message, since BindButtons has already logged the buttons it could not
// connect.
void SettingModule::SetLanguageLook(int languageIndex, bool selected) {
    platform::Element* button = LanguageButton(languageIndex);
    if (!button) return;
    if (auto* image = button->GetComponent<platform::Image>()) image->SetSprite(languageImages[selected ? 1 : 0]);
    if (auto* label = button->GetComponentInChildren<platform::Text>())
        label->SetColor(selected ? kSelectedLabel : kUnselectedLabel);
}

void SettingModule::OnEnable() {
    // Handlers stay muted until the controls show the stored settings; otherwise filling them in
    // could count as a player's change and be logged.
    playSound = false;
    if (bgMaskImage) bgMaskImage->SetColor(defaultColor);
    SetActiveStart();
    playSound = true;
}

void SettingModule::OpenModuleView() {
    // Opened again while the last close still fades: that close is called off.
    closing = false;
    if (bgMaskImage) {
        // The old fade has to be ended before the colour is reset, or its next step would
        // overwrite defaultColor.
        platform::Tweens().Kill(&bgMaskImage->GetElement());
        bgMaskImage->SetColor(defaultColor);
        bgMaskImage->SetRaycastTarget(true);
    }
    platform::Sequences().Stop(revertCor);
    // The screen opens on the main panel even if it was last closed from the language panel.
    // Switching the element off also makes the ActiveSelf test in CloseModuleViewAnime fail until
    // that panel is shown again.
    if (languagePanel) {
        languagePanel->HideInstantly();
        languagePanel->GetElement().SetActive(false);
    }
    if (settingPanelElement) settingPanelElement->SetActive(true);
    UIModuleBase::OpenModuleView();
}

void SettingModule::SetLabel(platform::Text* label, const char* key) {
    if (label) label->SetText(LanguageService::GetInstance().GetStringByKey(key, "Not Found"));
}

// Speed maps straight onto its switch, while sound and hints are inverted: soundsOpen true sets
// the switch off, so Value() is 0 and the label reads "ON". The change handlers use the same
// mapping backwards, so both sides must be altered together.
void SettingModule::SetActiveStart() {
    const GameConst& settings = GameConst::GetInstance();
    if (speedSlider) speedSlider->SetIsOnWithoutNotify(settings.quickGame);
    if (soundSlider) soundSlider->SetIsOnWithoutNotify(!settings.soundsOpen);
    if (tipsOpenSlider) tipsOpenSlider->SetIsOnWithoutNotify(!settings.tipsOpen);
    SetLabel(speedText, settings.quickGame ? "Fast" : "Slow");
    SetLabel(soundText, settings.soundsOpen ? "ON" : "OFF");
    SetLabel(tipsOpenText, settings.tipsOpen ? "ON" : "OFF");
    SetLabel(languageText, "Localization");
    // Clears all the buttons first and marks the current one afterwards; the other way round the
    // loop would wipe the mark.
    if (laguageOptions)
        for (int i = 0; i < kLanguageCount; ++i) SetLanguageLook(i, false);
    SetLanguageLook(LanguageService::GetInstance().CurrentLanguage(), true);
}

// Takes 1 as fast, stores it, and then calls GameConfigSetting, which has to come after the store
// to see the new value.
void SettingModule::OnSpeedValueChange() {
    if (!playSound || !speedSlider) return;
    Play(ui::SoundType::SwitchBtn);
    const bool fast = speedSlider->Value() == 1;
    GameConst::GetInstance().quickGame = fast;
    services::LogManager::GetInstance().LogButtonGameSpeed(fast);
    GameConst::GameConfigSetting();
    SetLabel(speedText, fast ? "Fast" : "Slow");
}

// Sliding to 0 gives on = true, stores soundsOpen = true and plays the click; sliding to 1 stores
// false and plays nothing.
void SettingModule::OnSoundValueChange() {
    if (!playSound || !soundSlider) return;
    const bool on = soundSlider->Value() == 0;
    GameConst::GetInstance().soundsOpen = on;
    services::LogManager::GetInstance().LogButtonSound(on);
    GameConst::GameConfigSetting();
    // Heard only once the volume is back.
    if (on) Play(ui::SoundType::SwitchBtn);
    SetLabel(soundText, on ? "ON" : "OFF");
}

void SettingModule::OnTipsOpenChange() {
    if (!playSound || !tipsOpenSlider) return;
    Play(ui::SoundType::SwitchBtn);
    const bool on = tipsOpenSlider->Value() == 0;
    GameConst::GetInstance().tipsOpen = on;
    services::LogManager::GetInstance().LogButtonTips(on);
    SetLabel(tipsOpenText, on ? "ON" : "OFF");
}

// Switches the language and then refreshes what depends on it. Choosing the current language again
// skips only the button redraw; the refresh still runs in full.
void SettingModule::OnLanguageSelectClick(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= kLanguageCount) {
        platform::LogWarning("No language " + std::to_string(languageIndex) + " to choose");
        return;
    }
    LanguageService& languages = LanguageService::GetInstance();
    // Read before SetCurrentLanguage, because afterwards the old index is gone and its button
    // could not be unmarked.
    const int current = languages.CurrentLanguage();
    if (languageIndex != current) {
        SetLanguageLook(current, false);
        SetLanguageLook(languageIndex, true);
    }
    Play(ui::SoundType::SwitchBtn);
    languages.SetCurrentLanguage(languageIndex);
    services::LogManager::GetInstance().LogButtonLanguage(languages.CurrentLanguage());
    // Pictures with words and the computer players' names come in the language chosen.
    themes::SpriteManger::UpdateLanguageSprite();
    rules::PlayerController::GetInstance().ReadNameFiles();
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // FindModule's result goes through dynamic_cast, which turns a null or a module of another
    // type into null, so a screen that is not there is skipped.
    if (auto* home = dynamic_cast<HomeSettingModule*>(modules.FindModule(HomeSettingModule::ModuleName)))
        home->ModeRefrash(GameConst::GetInstance().gameMode);
    if (auto* hall = dynamic_cast<HallModule*>(modules.FindModule(HallModule::ModuleName))) hall->RefreshMode();
    if (progress::AnimationManager* animations = progress::AnimationManager::GetInstance())
        animations->GameModeLogeChange();
    // Only this label is redrawn here, in the new language; the labels on the main panel follow
    // when BackToSettingPanel calls SetActiveStart.
    SetLabel(languageText, "Localization");
}

void SettingModule::GoToLanguagePanel() {
    Play(ui::SoundType::OpenView);
    ChangePanels(settingPanel, languagePanel);
}

void SettingModule::BackToSettingPanel() {
    Play(ui::SoundType::OpenView);
    SetActiveStart();
    ChangePanels(languagePanel, settingPanel);
}

// Stops the running change before starting the next, so two sequences never hide and show the same
// panels in turn. The handle is kept for later stops, and Watch() ties the sequence to this
// module's life.
void SettingModule::ChangePanels(ui::UIView* from, ui::UIView* to) {
    platform::Sequences().Stop(revertCor);
    if (!from || !to) return;
    revertCor = platform::Sequences().Start(RevertPanel(from, to), {this, Watch()});
}

// Waits a frame, hides the old panel, and shows the new one kPanelChangeSeconds (1 second) later.
// It is static and takes both views as parameters, so the coroutine keeps its own copies and does
// not touch the module.
platform::Sequence SettingModule::RevertPanel(ui::UIView* from, ui::UIView* to) {
    co_await platform::NextFrame();
    from->Hide();
    co_await platform::WaitSeconds(kPanelChangeSeconds);
    to->Show();
}

void SettingModule::OnDoneBtnClick() {
    CloseThisView();
}

// The closing test makes a second call harmless during the fade: without it the settings would be
// saved and the animation started twice.
void SettingModule::CloseThisView() {
    if (closing) return;
    GameConst::SaveGameSetting();
    Play(ui::SoundType::OpenView);
    platform::Tweens().PlayAll();
    CloseModuleViewAnime();
}

// Sets closing first, so that buttons pressed during the fade do nothing, and stops a pending
// panel change, which could otherwise show a panel on a screen that is going away.
void SettingModule::CloseModuleViewAnime() {
    closing = true;
    platform::Sequences().Stop(revertCor);
    // Closed from the language panel: that panel goes the same way.
    if (languagePanel && languagePanel->GetElement().ActiveSelf()) languagePanel->Hide();
    UIModuleBase::CloseModuleViewAnime();
    // Clearing the flag is left to the end of the fade; cleared earlier, the buttons would work
    // again while the mask is still fading.
    FadeMaskThenDeactivate(*this, bgMaskImage, kMaskFadeSeconds, [this] { closing = false; });
}

}  // namespace shell
