/*
 * Runs three dialogs whose buttons are connected in OnModuleCreated through one shared helper that
 * checks the module is still alive. Closing a dialog has two halves, switching off its element and
 * taking its entry off the UIViewController stack, and the Hide helper does both at once. The
 * welcome dialog splits them: Close pops the entry at the start and switches the element off after
 * its animation. The quit dialog also redraws its word pictures at each opening.
 */
#include "shell/screens/StartDialogs.h"

#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "services/analytics/LogManager.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"

namespace shell {
namespace {

void Play(ui::SoundType sound) {
    ui::SoundManager::GetInstance().PlaySound(sound);
}

// Connects a member function to a button and ignores a null button. The module is captured by
// reference, so the lifetime watch has to be tested before the call touches it.
template <class Module>
void OnClick(Module& module, platform::Button* button, void (Module::*handler)()) {
    if (!button) return;
    const platform::LifeWatch alive = module.Watch();
    button->OnClick().AddListener([&module, alive, handler] {
        if (!platform::Expired(alive)) (module.*handler)();
    });
}

// PopViewOnly takes no argument, so the dialog should be on top of the stack when this is called;
// otherwise another view's entry would go.
void Hide(ui::UIModuleBase& module) {
    module.GetElement().SetActive(false);
    if (ui::UIViewController* controller = ui::UIViewController::GetInstance()) controller->PopViewOnly();
}

}  // namespace

// ---- welcome ----

ui::WidgetList<WelcomeModule> WelcomeModule::DeclaredWidgets() {
    using M = WelcomeModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::mask>("WelcomeMask#"),
        ui::Bind<&M::panel>("WelcomePanel#"),
        ui::Bind<&M::yesBtn>("YesBtn#"),
        ui::Bind<&M::noBtn>("NoBtn#"),
    };
    return widgets;
}

void WelcomeModule::OnModuleCreated() {
    OnClick(*this, yesBtn, &WelcomeModule::OnClickYes);
    OnClick(*this, noBtn, &WelcomeModule::OnClickNo);
}

void WelcomeModule::OnClickYes() {
    if (closing) return;
    Play(ui::SoundType::CommonBtnClick);
    services::LogManager::GetInstance().LogKnowRuleLog(true);
    platform::Sequences().Start(Close(), {this, Watch()});
}

// The order matters: Close looks for this dialog on top of the stack, so it has to start before
// LoadModule opens the rules there.
void WelcomeModule::OnClickNo() {
    if (closing) return;
    platform::Sequences().Start(Close(), {this, Watch()});
    Play(ui::SoundType::CommonBtnClick);
    services::LogManager::GetInstance().LogKnowRuleLog(false);
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // The rule pages come with the rules screens.
    if (modules.RegisteredModuleTypes().count("RulesModule"))
        modules.LoadModule("RulesModule", ui::CanvasType::UICanvas);
}

platform::Sequence WelcomeModule::Close() {
    closing = true;
    // The question leaves the back stack as it starts to go, before "No" puts the rule book above it:
    // popping at the end would take the book's entry instead.
    ui::UIViewController* controller = ui::UIViewController::GetInstance();
    // Remembered in a local because the stack may have changed by the end of the waits; the last
    // step needs to know whether the entry is already gone.
    const bool popped = controller && controller->Top() == this;
    if (popped) controller->PopViewOnly();
    // Both animations are linked to the life of what they move, so they do not run on after it is
    // destroyed.
    if (mask) platform::FadeTo(*mask, 0, 1).SetLink(mask->Watch());
    if (panel) platform::ScaleTo(*panel, 0.6f, 0.25).SetEase(platform::EaseType::InBack).SetLink(panel->Watch());
    // The two waits follow the animations: the panel is switched off after its 0.25 second shrink,
    // and 0.25 + 0.75 = 1 second matches the mask's fade.
    co_await platform::WaitSeconds(0.25);
    if (panel) panel->SetActive(false);
    co_await platform::WaitSeconds(0.75);
    if (popped)
        GetElement().SetActive(false);
    else
        Hide(*this);
    // Reset at the end so that the buttons answer if the dialog is opened again.
    closing = false;
}

// ---- quit ----

ui::WidgetList<QuitGameModule> QuitGameModule::DeclaredWidgets() {
    using M = QuitGameModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::attentionTitle>("AttentionTitle#"),
        ui::Bind<&M::quitImage>("QuitImage#"),
        ui::Bind<&M::backImage>("BackImage#"),
        ui::Bind<&M::yesBtn>("QuitYesBtn#"),
        ui::Bind<&M::noBtn>("QuitNoBtn#"),
    };
    return widgets;
}

void QuitGameModule::OnModuleCreated() {
    OnClick(*this, yesBtn, &QuitGameModule::OnYesBtnClick);
    OnClick(*this, noBtn, &QuitGameModule::OnNOBtnClick);
    SetLanguageImage();
}

void QuitGameModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    SetLanguageImage();  // the language may have changed since
}

// Loads the three word pictures for the current language. Null images are skipped, so a template
// may leave some out.
void QuitGameModule::SetLanguageImage() {
    struct Word {
        platform::Image* image;
        const char* name;
        bool capped;
    };
    for (const Word& w :
         {Word{attentionTitle, "Attention", false}, Word{quitImage, "QUIT", true}, Word{backImage, "BACK", true}}) {
        if (!w.image) continue;
        w.image->SetSprite(themes::SpriteManger::GetLanguageSprite(w.name));
        // Native size comes before the width limit, since it would overwrite any size set earlier.
        // Words differ in length between languages, and only the two marked as capped are held to
        // kMaxWordWidth.
        w.image->SetNativeSize();
        if (w.capped) AdjustImageWidth(w.image->GetElement(), kMaxWordWidth);
    }
}

void QuitGameModule::OnYesBtnClick() {
    platform::Device().Quit();
}

void QuitGameModule::OnNOBtnClick() {
    Play(ui::SoundType::OpenView);
    Hide(*this);
}

// ---- generic ----

ui::WidgetList<DefaultModule> DefaultModule::DeclaredWidgets() {
    using M = DefaultModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::yesBtn>("DefaultYesBtn#"),
        ui::Bind<&M::noBtn>("DefaultNoBtn#"),
    };
    return widgets;
}

void DefaultModule::OnModuleCreated() {
    OnClick(*this, yesBtn, &DefaultModule::OnYesBtnClick);
    OnClick(*this, noBtn, &DefaultModule::OnNoBtnClick);
}

void DefaultModule::OnYesBtnClick() {
    Play(ui::SoundType::OpenView);
}

void DefaultModule::OnNoBtnClick() {
    Play(ui::SoundType::OpenView);
    Hide(*this);
}

}  // namespace shell
