/*
 * Feeds the back key into a stack of open modules, checked once per frame in the loop's back-key
 * phase. Three vectors change in step (module, element, life watch), so one index means the same
 * module in all of them. The popping methods first drop entries whose watch has expired, then act
 * on the last survivor. PopView leaves the removal to the module's own CloseThisView, while
 * PopViewOnly removes the entry and closes nothing.
 */
#include "shell/ui/UIViewController.h"

#include "platform/time/MainLoop.h"
#include "platform/engine/Engine.h"
#include "shell/ui/UIModuleBase.h"

namespace ui {

void UIViewController::Init() {
    backKeyPhaseId = platform::MainLoop().Add(platform::FramePhase::BackKey,
                                              [this](const platform::GameClock&) { CheckBackKey(platform::Input().BackKeyDown()); });
}

void UIViewController::OnDestroy() {
    // The callback captures this, so it must go before the object does; id 0 means nothing is
    // registered.
    if (backKeyPhaseId) platform::MainLoop().Remove(backKeyPhaseId);
    backKeyPhaseId = 0;
    SingletonMono::OnDestroy();
}

void UIViewController::DropDestroyed() {
    // Runs from the back because erasing entry 1 of 3 moves entry 2 into its place, and that one
    // is already checked.
    for (std::size_t i = lives.size(); i-- > 0;) {
        if (!platform::Expired(lives[i])) continue;
        currentPresendingViewStack.erase(currentPresendingViewStack.begin() + static_cast<long>(i));
        currentPresendingViewObjectStack.erase(currentPresendingViewObjectStack.begin() + static_cast<long>(i));
        lives.erase(lives.begin() + static_cast<long>(i));
    }
}

void UIViewController::PushView(UIModuleBase* module) {
    if (!module) return;
    currentPresendingViewStack.push_back(module);
    currentPresendingViewObjectStack.push_back(&module->GetElement());
    lives.push_back(module->Watch());
}

UIModuleBase* UIViewController::Top() const {
    return currentPresendingViewStack.empty() ? nullptr : currentPresendingViewStack.back();
}

void UIViewController::PopView() {
    DropDestroyed();
    if (currentPresendingViewStack.empty()) return;
    currentPresendingViewStack.back()->CloseThisView();
}

void UIViewController::PopViewOnly() {
    DropDestroyed();
    if (currentPresendingViewStack.empty()) return;
    currentPresendingViewStack.pop_back();
    currentPresendingViewObjectStack.pop_back();
    lives.pop_back();
}

bool UIViewController::TryHideShowView() {
    DropDestroyed();
    // Tested after the clean-up, so a stack holding only destroyed modules reports false.
    if (currentPresendingViewStack.empty()) return false;
    PopView();
    return true;
}

void UIViewController::CheckBackKey(bool backKeyWentDown) {
    if (!roundEndAnimePlaying && backKeyWentDown) TryHideShowView();
}

}  // namespace ui
