/*
 * Puts the current language's "WIN" sprite on the picture whenever it is enabled, taking the
 * element's own Image when none was bound.
 */
#include "progress/animations/WinAnimation.h"

#include "platform/engine/Element.h"
#include "platform/engine/components/Image.h"
#include "shell/themes/SpriteManger.h"

namespace progress {

void WinAnimation::OnEnable() {
    if (!centerImage) centerImage = GetElement().GetComponent<platform::Image>();
    if (!centerImage) return;
    centerImage->SetSprite(themes::SpriteManger::GetLanguageSprite("WIN"));
    centerImage->SetNativeSize();
}

}  // namespace progress
