/*
 * Runs the hall logo's flip as a coroutine that pairs each scale tween with a wait of equal
 * length. GameModeLogeChange finds the logo, clears any flip in progress and starts a new one
 * bound to the logo's lifetime.
 */
#include "progress/animations/AnimationManager.h"

#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Image.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/UIManager.h"

namespace progress {

void AnimationManager::GameModeLogeChange() {
    ui::UIModuleBase* hall = ui::UIManager::GetInstance().FindModule("HallModule");
    if (!hall) return;
    auto it = hall->allChildDic.find("TableLogoText#");
    if (it == hall->allChildDic.end() || !it->second) return;
    platform::Element& logo = it->second->RectTrans();
    // A second change during a flip starts it again from the logo's full height.
    platform::Sequences().StopAll(&logo);
    platform::Tweens().Kill(&logo);
    // A killed tween leaves the height wherever it had got to, so it is reset here.
    logo.SetLocalScale({1, 1, 1});
    platform::Sequences().Start(LogoFlip(logo), {&logo, logo.Watch()});
}

platform::Sequence AnimationManager::LogoFlip(platform::Element& logo) {
    platform::ScaleTo(logo, platform::Vec3{1, 0, 1}, kLogoSqueezeSeconds)
        .SetEase(platform::EaseType::InBack)
        .SetLink(logo.Watch());
    co_await platform::WaitSeconds(kLogoSqueezeSeconds);
    platform::ScaleTo(logo, platform::Vec3{1, 1, 1}, kLogoGrowSeconds)
        .SetEase(platform::EaseType::OutBack)
        .SetLink(logo.Watch());
    co_await platform::WaitSeconds(kLogoGrowSeconds);
    // The picture is looked up after both waits, one second in, so it reflects the mode at that
    // moment. A flip stopped earlier leaves the swap to its successor.
    if (auto* image = logo.GetComponent<platform::Image>())
        image->SetSprite(themes::SpriteManger::GetGameModeSprite("logo_hall"));
}

}  // namespace progress
