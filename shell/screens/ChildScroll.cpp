/*
 * Splits finger movement between the list and its switches. The start of a drag is judged by the
 * whole way from the press and each later step by its own delta, so one drag can change sides; its
 * end frees the switches again.
 */
#include "shell/screens/ChildScroll.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Element.h"
#include "platform/engine/components/Switch.h"

namespace shell {

float ChildScroll::AngleFromUp(platform::Vec2 movement) {
    const float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
    if (length <= 0) return 90;
    // Cosine of the angle to (0, 1), clamped because rounding past 1 would make acos return NaN.
    // (3, 4) gives 0.8, about 37 degrees, vertical; (4, 3) gives 0.6, about 53, sideways.
    const float cosine = std::clamp(movement.y / length, -1.0f, 1.0f);
    return static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
}

bool ChildScroll::IsVerticalMove(platform::Vec2 movement) {
    const float angle = AngleFromUp(movement);
    return angle < 45 || angle > 135;
}

void ChildScroll::OnBeginDrag(const platform::PointerEvent& event) {
    ScrollArea::OnBeginDrag(event);
    SetSwitchesInteractable(!IsVerticalMove(event.position - event.pressPosition));
}

void ChildScroll::OnDrag(const platform::PointerEvent& event) {
    // No movement counts as 90 degrees, sideways, and would free the switches in mid-scroll.
    if (event.delta.x == 0 && event.delta.y == 0) return;
    const bool vertical = IsVerticalMove(event.delta);
    SetSwitchesInteractable(!vertical);
    if (vertical) ScrollArea::OnDrag(event);
}

void ChildScroll::OnEndDrag(const platform::PointerEvent& event) {
    ScrollArea::OnEndDrag(event);
    SetSwitchesInteractable(true);
}

void ChildScroll::SetSwitchesInteractable(bool interactable) {
    platform::Element* content = Content();
    if (!content) return;
    std::vector<platform::Switch*> switches;
    content->GetComponentsInChildren<platform::Switch>(switches, true);
    for (platform::Switch* control : switches) control->SetInteractable(interactable);
}

}  // namespace shell
