/*
 * Declares three dialogs built alike: each passes itself to ui::BoundModule, names its widgets in
 * DeclaredWidgets and reports ModuleName as its kind. The widget pointers start as null and are
 * filled by binding, so OnModuleCreated is the place where handlers are attached.
 */
#pragma once
// The small dialogs around the hall: the welcome of the first start (does the player know the
// rules?), the quit dialog of the back key, and a generic yes/no dialog.
#include <string_view>

#include "platform/time/Sequence.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace shell {

class WelcomeModule : public ui::BoundModule<WelcomeModule> {
public:
    static ui::WidgetList<WelcomeModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "WelcomeModule";
    std::string_view KindName() const override { return ModuleName; }

    void OnClickYes();
    void OnClickNo();

protected:
    void OnModuleCreated() override;

private:
    // A coroutine that uses members after its waits, so it must be started with the module's
    // Watch().
    platform::Sequence Close();

    platform::Image* mask = nullptr;
    platform::Element* panel = nullptr;
    platform::Button* yesBtn = nullptr;
    platform::Button* noBtn = nullptr;
    // True from the start of Close to its end; both answers are ignored meanwhile, so a double
    // click is logged once.
    bool closing = false;
};

class QuitGameModule : public ui::BoundModule<QuitGameModule> {
public:
    static ui::WidgetList<QuitGameModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "QuitGameModule";
    // Applies to the "QUIT" and "BACK" pictures; the title keeps its native width.
    static constexpr float kMaxWordWidth = 340;
    std::string_view KindName() const override { return ModuleName; }

    void OnYesBtnClick();
    void OnNOBtnClick();
    void SetLanguageImage();
    // Closing from outside counts as "No", with the same sound and the same removal from the
    // stack.
    void CloseThisView() override { OnNOBtnClick(); }
    void OpenModuleView() override;

protected:
    void OnModuleCreated() override;

private:
    platform::Image* attentionTitle = nullptr;
    platform::Image* quitImage = nullptr;
    platform::Image* backImage = nullptr;
    platform::Button* yesBtn = nullptr;
    platform::Button* noBtn = nullptr;
};

class DefaultModule : public ui::BoundModule<DefaultModule> {
public:
    static ui::WidgetList<DefaultModule> DeclaredWidgets();
    static constexpr const char* ModuleName = "DefaultModule";
    std::string_view KindName() const override { return ModuleName; }

    void OnYesBtnClick();
    void OnNoBtnClick();
    // Shares the "No" path, so the view stack is kept in step here too.
    void CloseThisView() override { OnNoBtnClick(); }

protected:
    void OnModuleCreated() override;

private:
    platform::Button* yesBtn = nullptr;
    platform::Button* noBtn = nullptr;
};

}  // namespace shell
