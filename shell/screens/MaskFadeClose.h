#pragma once
// The end of closing a screen with a dimming mask: taps reach the screens below at once, the mask fades
// out, and the screen goes inactive when the fade ends (at once without a mask); `ended` runs then.
#include <functional>

#include "platform/engine/components/Image.h"
#include "shell/ui/UIModuleBase.h"

namespace shell {

void FadeMaskThenDeactivate(ui::UIModuleBase& screen, platform::Image* mask, double seconds,
                            std::function<void()> ended);

}  // namespace shell
