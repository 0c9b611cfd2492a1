/*
 * Animates an element in and out with two tweens, one for scale and one for the alpha of its
 * FadeGroup. Show, Hide and HideInstantly each kill the running tweens before setting a new
 * visibility, so two animations never compete. The longer or last-started tween of each pair
 * carries the completion step, which settles the visibility and runs the caller's callback.
 */
#include "shell/ui/UIView.h"

#include "platform/engine/Element.h"
#include "platform/time/TweenManager.h"

namespace ui {
namespace {
constexpr float kPoppedScale = 0.88f;
}

void UIView::Awake() {
    fade = GetElement().GetComponent<platform::FadeGroup>();
    if (!fade) fade = GetElement().AddComponent<platform::FadeGroup>();
}

// The tween functions hold this view and its element by plain pointer or reference, so they are
// stopped when the view goes.
void UIView::OnDestroy() { KillAnimation(); }

void UIView::KillAnimation() {
    scaleTween.Kill();
    fadeTween.Kill();
}

void UIView::SetAlpha(float alpha) {
    if (fade) fade->SetAlpha(alpha);
}

void UIView::HideInstantly() {
    KillAnimation();
    visibility = ViewVisibility::Hidden;
    SetAlpha(0);
}

void UIView::Show(std::function<void()> onShown) {
    KillAnimation();
    platform::Element& e = GetElement();
    e.SetActive(true);
    visibility = ViewVisibility::Showing;
    fade->SetBlocksRaycasts(true);
    e.SetLocalScale({kPoppedScale, kPoppedScale, 1});
    auto& tweens = platform::Tweens();
    // The fade starts from the current alpha and takes 0.6 of the time: 0.15 s of the default 0.25
    // s. The scale therefore ends last, and completion hangs on it.
    fadeTween = tweens.To([this] { return fade->Alpha(); }, [this](float a) { fade->SetAlpha(a); }, 1.0f, showSeconds * 0.6)
                    .SetRealTime()
                    .SetLink(Watch());
    // OutBack overshoots the target a little before settling at 1, which gives the pop.
    scaleTween = tweens.To([&e] { return e.LocalScale(); }, [&e](platform::Vec3 s) { e.SetLocalScale(s); },
                           platform::Vec3{1, 1, 1}, showSeconds)
                     .SetEase(platform::EaseType::OutBack)
                     .SetRealTime()
                     .SetLink(Watch())
                     .OnComplete([this, onShown = std::move(onShown)] {
                         visibility = ViewVisibility::Visible;
                         if (onShown) onShown();
                     });
}

void UIView::Hide(std::function<void()> onHidden) {
    KillAnimation();
    platform::Element& e = GetElement();
    visibility = ViewVisibility::Hiding;
    fade->SetBlocksRaycasts(false);  // a closing dialog takes no more touches
    auto& tweens = platform::Tweens();
    scaleTween = tweens.To([&e] { return e.LocalScale(); }, [&e](platform::Vec3 s) { e.SetLocalScale(s); },
                           platform::Vec3{kPoppedScale, kPoppedScale, 1}, hideSeconds)
                     .SetEase(platform::EaseType::InQuad)
                     .SetRealTime()
                     .SetLink(Watch());
    fadeTween = tweens.To([this] { return fade->Alpha(); }, [this](float a) { fade->SetAlpha(a); }, 0.0f, hideSeconds)
                    .SetRealTime()
                    .SetLink(Watch())
                    .OnComplete([this, &e, onHidden = std::move(onHidden)] {
                        visibility = ViewVisibility::Hidden;
                        // Scale and raycasts are put back for the next activation, but alpha stays
                        // 0 until Show or SetAlpha raises it.
                        e.SetLocalScale({1, 1, 1});
                        fade->SetBlocksRaycasts(true);
                        e.SetActive(false);
                        // Runs last, so the callback finds the element inactive and may call Show
                        // again.
                        if (onHidden) onHidden();
                    });
}

}  // namespace ui
