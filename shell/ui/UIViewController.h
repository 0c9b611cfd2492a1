#pragma once
// The back stack: the modules the back key closes, topmost first. While the end-of-deal animation
// plays (roundEndAnimePlaying) the back key is ignored.
#include <vector>

#include "platform/core/Lifetime.h"
#include "shell/ui/SingletonMono.h"

namespace ui {

class UIModuleBase;

class UIViewController : public SingletonMono<UIViewController> {
public:
    static constexpr const char* TypeName = "UIViewController";
    std::string_view KindName() const override { return TypeName; }

    void PushView(UIModuleBase* module);
    // Closes the top module through its CloseThisView (which pops it).
    void PopView();
    void PopViewOnly();
    // False with an empty stack; otherwise PopView() and true.
    bool TryHideShowView();

    // The back key's per-frame check.
    void CheckBackKey(bool backKeyWentDown);

    std::size_t StackSize() const { return currentPresendingViewStack.size(); }
    UIModuleBase* Top() const;

    bool roundEndAnimePlaying = false;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void DropDestroyed();

    std::vector<UIModuleBase*> currentPresendingViewStack;
    std::vector<platform::Element*> currentPresendingViewObjectStack;
    std::vector<platform::LifeWatch> lives;  // beside the stacks, so a destroyed module never dangles
    int backKeyPhaseId = 0;
};

}  // namespace ui
