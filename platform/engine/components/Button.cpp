/*
 * Turns pointer events into click calls and a tint on a target graphic. The press handlers set the
 * pressed flag and then call RefreshLook, which derives the tint from the current state. The
 * target is a raw pointer paired with a life watch, so it is read through TargetGraphic, which
 * yields null once the graphic is gone.
 */
#include "platform/engine/components/Button.h"

#include "platform/engine/Element.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Graphic.h"

namespace platform {

void Button::Awake() {
    // A fade group above may change at any time; the look follows it every frame.
    ReceiveUpdates(true);
    if (!TargetGraphic()) SetTargetGraphic(GetElement().GetComponent<Graphic>());
}

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressed = false;
    RefreshLook();
}

bool Button::IsInteractable() const {
    return interactable && FadeGroup::AllowsInteraction(GetElement());
}

Graphic* Button::TargetGraphic() const {
    return targetGraphic && !Expired(targetWatch) ? targetGraphic : nullptr;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The outgoing graphic gets its white tint back, or it would stay darkened or greyed.
    if (Graphic* old = TargetGraphic()) old->SetStateTint(Color::White());
    targetGraphic = graphic;
    targetWatch = graphic ? graphic->Watch() : LifeWatch();
    RefreshLook();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = IsInteractable();
    RefreshLook();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
    RefreshLook();
}

void Button::OnPressHover(bool over) {
    pressed = over && IsInteractable();
    RefreshLook();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    pressed = false;
    if (Graphic* g = TargetGraphic()) g->SetStateTint(Color::White());
}

void Button::RefreshLook() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Being blocked wins over pressed, so a button that loses interaction in mid-press shows the
    // disabled tint.
    if (!IsInteractable())
        g->SetStateTint(DisabledTint);
    else if (pressed)
        g->SetStateTint(PressedTint);
    else
        g->SetStateTint(Color::White());
}

}  // namespace platform
