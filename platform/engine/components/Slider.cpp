/*
 * Turns a pointer position on the track into a value and shows it through the anchors of the fill
 * and the handle. A point becomes a share of the track, then a value in the range, and reaches
 * Apply, where Settle bounds and rounds it before listeners hear of a change. Drags take this path
 * only while the hand-off does not claim them.
 */
#include "platform/engine/components/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Element.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/ScrollArea.h"

namespace platform {

float Slider::Settle(float wanted) const {
    // Infinity of either sign and NaN fall back to the minimum.
    if (!std::isfinite(wanted)) wanted = minValue;
    wanted = std::clamp(wanted, minValue, maxValue);
    return wholeNumbers ? std::round(wanted) : wanted;
}

void Slider::Apply(float wanted, bool notify) {
    const float settled = Settle(wanted);
    const bool changed = settled != value;
    value = settled;
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float wanted) {
    Apply(wanted, true);
}

void Slider::SetValueWithoutNotify(float wanted) {
    Apply(wanted, false);
}

void Slider::SetRange(float least, float most) {
    if (!std::isfinite(least) || !std::isfinite(most)) return;
    if (most < least) std::swap(least, most);
    // Whole-number ends move inward, so rounding in Settle cannot leave the range: 0.5 to 3.7
    // becomes 1 to 3. With no whole number between them, as in 0.2 to 0.8, both ends become 1.
    minValue = wholeNumbers ? std::ceil(least) : least;
    maxValue = wholeNumbers ? std::max(minValue, std::floor(most)) : most;
    // Settles the value into the new range; listeners are not told, even if it moves.
    SetValueWithoutNotify(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    // Turning whole steps on narrows the stored ends; turning them off does not bring the earlier
    // fractions back.
    SetRange(minValue, maxValue);
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    return span > 0 ? (value - minValue) / span : 0;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + std::clamp(normalized, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::SetValueFromPoint(Vec2 canvasPoint) {
    const LayoutRect track = GetElement().Rect();
    if (track.width <= 0) return;
    SetNormalizedValue((GetElement().WorldToLocal(canvasPoint).x - track.x) / track.width);
}

void Slider::ShowValue() {
    const float n = NormalizedValue();
    if (Element* fill = GetElement().Find(fillPath)) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({n, fill->AnchorMax().y});
        fill->SetSizeDelta({0, fill->SizeDelta().y});
        fill->SetAnchoredPosition({0, fill->AnchoredPosition().y});
    }
    if (Element* handle = GetElement().Find(handlePath)) {
        // Both anchors lie on the same point, so the handle keeps its own width, while the fill
        // stretches between 0 and n.
        handle->SetAnchorMin({n, handle->AnchorMin().y});
        handle->SetAnchorMax({n, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
}

bool Slider::CanReact() const {
    return interactable && FadeGroup::AllowsInteraction(GetElement());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (CanReact()) SetValueFromPoint(event.position);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    // The hand-off is asked first, so it hears of the drag even when the slider may not react.
    if (!handOff.Begin(GetElement(), event) && CanReact()) SetValueFromPoint(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handOff.Drag(event) && CanReact()) SetValueFromPoint(event.position);
}

void Slider::OnEndDrag(const PointerEvent& event) {
    if (!handOff.End(event) && CanReact()) SetValueFromPoint(event.position);
}

}  // namespace platform
