/*
 * Delays a screen's deactivation until its mask has faded, with the screen's LifeWatch guarding
 * the delayed step.
 */
#include "shell/screens/MaskFadeClose.h"

#include "platform/core/Lifetime.h"
#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"

namespace shell {

void FadeMaskThenDeactivate(ui::UIModuleBase& screen, platform::Image* mask, double seconds,
                            std::function<void()> ended) {
    if (!mask) {
        screen.GetElement().SetActive(false);
        if (ended) ended();
        return;
    }
    mask->SetRaycastTarget(false);
    const platform::LifeWatch alive = screen.Watch();
    ui::UIModuleBase* closing = &screen;
    platform::FadeTo(*mask, 0, seconds).SetLink(mask->Watch()).OnComplete([closing, alive, ended = std::move(ended)] {
        if (platform::Expired(alive)) return;
        // After a fade the callback runs while the screen is still active; without a mask it runs
        // once the screen is inactive.
        if (ended) ended();
        closing->GetElement().SetActive(false);
    });
}

}  // namespace shell
