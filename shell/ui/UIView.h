#pragma once
// The view kit: a view shows and hides its element with a short animation and knows whether it is
// visible. Views animate on real time, so a dialog opens while the game clock stands still.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/time/Tween.h"

namespace ui {

enum class ViewVisibility { Hidden, Showing, Visible, Hiding };

class UIView : public platform::Component {
public:
    std::string_view KindName() const override { return "UIView"; }

    ViewVisibility Visibility() const { return visibility; }
    // Shown or on its way in.
    bool IsVisible() const { return visibility == ViewVisibility::Showing || visibility == ViewVisibility::Visible; }

    // Makes the element active and pops it in; the callback runs when it is fully shown.
    void Show(std::function<void()> onShown = nullptr);
    // Fades it out and then makes the element inactive; the callback runs at the end.
    void Hide(std::function<void()> onHidden = nullptr);
    // No animation: not visible and fully transparent, the element stays active.
    void HideInstantly();
    void SetAlpha(float alpha);

    float showSeconds = 0.25f;
    float hideSeconds = 0.18f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillAnimation();
    platform::FadeGroup* fade = nullptr;
    platform::Tween scaleTween;
    platform::Tween fadeTween;
    ViewVisibility visibility = ViewVisibility::Visible;
};

}  // namespace ui
