/*
 * Keeps a value in 0..1, the anchors of a handle and the progress of a joined scroll area in step.
 * Pointer input becomes a wanted value that goes through Apply, which places the handle, moves the
 * area and tells listeners last, so they find both already moved. In the other direction Update
 * polls the area and takes over its progress. Both directions record lastAreaProgress, which keeps
 * the bar from mistaking its own push for a movement of the content.
 */
#include "platform/engine/components/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Element.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/ScrollArea.h"

namespace platform {

void Scrollbar::Awake() {
    ReceiveUpdates(true);
    ShowValue();
}

void Scrollbar::SetSize(float share) {
    // NaN would pass through std::clamp unchanged and end up in the anchors.
    if (!std::isfinite(share)) return;
    size = std::clamp(share, MinSize, 1.0f);
    ShowValue();
}

void Scrollbar::SetScrollArea(ScrollArea* joined) {
    area = joined;
    // The watch is taken together with the pointer, so JoinedArea can tell when the area is gone.
    // Joining leaves value as it is: Update takes over only movement after this point.
    areaWatch = joined ? joined->Watch() : LifeWatch();
    lastAreaProgress = AreaProgress();
}

ScrollArea* Scrollbar::JoinedArea() const {
    return area && !Expired(areaWatch) ? area : nullptr;
}

float Scrollbar::AreaProgress() const {
    ScrollArea* joined = JoinedArea();
    if (!joined) return 0;
    return vertical ? joined->VerticalProgress() : joined->HorizontalProgress();
}

void Scrollbar::MoveArea() {
    ScrollArea* joined = JoinedArea();
    if (!joined) return;
    if (vertical)
        joined->SetVerticalProgress(value);
    else
        joined->SetHorizontalProgress(value);
    // Read back instead of copied from value, since the area may settle elsewhere; Update would
    // take the difference for a movement of the content.
    lastAreaProgress = AreaProgress();
}

void Scrollbar::Apply(float wanted, bool notify) {
    if (!std::isfinite(wanted)) return;
    const float settled = std::clamp(wanted, 0.0f, 1.0f);
    // Only the notification depends on this; handle and area are brought in line even when the
    // value stays the same.
    const bool changed = settled != value;
    value = settled;
    ShowValue();
    MoveArea();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetValue(float wanted) {
    Apply(wanted, true);
}

void Scrollbar::SetValueWithoutNotify(float wanted) {
    Apply(wanted, false);
}

void Scrollbar::ShowValue() {
    Element* handle = GetElement().Find(handlePath);
    if (!handle) return;
    // Vertical bars count from the top, anchors from the bottom.
    const float low = vertical ? (1 - value) * (1 - size) : value * (1 - size);
    // With value 0.25 and size 0.2, a vertical handle spans 0.6 to 0.8 of the height and a
    // horizontal one 0.2 to 0.4 of the width. The zeroed size delta leaves the length to the
    // anchors.
    if (vertical) {
        handle->SetAnchorMin({handle->AnchorMin().x, low});
        handle->SetAnchorMax({handle->AnchorMax().x, low + size});
        handle->SetSizeDelta({handle->SizeDelta().x, 0});
        handle->SetAnchoredPosition({handle->AnchoredPosition().x, 0});
    } else {
        handle->SetAnchorMin({low, handle->AnchorMin().y});
        handle->SetAnchorMax({low + size, handle->AnchorMax().y});
        handle->SetSizeDelta({0, handle->SizeDelta().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
}

float Scrollbar::AlongBar(Vec2 canvasPoint) const {
    const LayoutRect bar = GetElement().Rect();
    const Vec2 local = GetElement().WorldToLocal(canvasPoint);
    // A point past either end gives a result below 0 or above 1; Apply clamps the value made from
    // it.
    if (vertical) return bar.height > 0 ? 1 - (local.y - bar.y) / bar.height : 0;
    return bar.width > 0 ? (local.x - bar.x) / bar.width : 0;
}

bool Scrollbar::CanReact() const {
    return interactable && FadeGroup::AllowsInteraction(GetElement());
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (!CanReact()) return;
    const float at = AlongBar(event.position);
    const float start = value * (1 - size);
    if (at >= start && at <= start + size) {
        grabOffset = at - start;  // held where it was caught
        return;
    }
    grabOffset = size / 2;
    // With size 0.2 a press at 0.7 gives (0.7 - 0.1) / 0.8 = 0.75, so the handle spans 0.6 to 0.8.
    // A handle of full length has no travel, and dividing by it would be a division by zero.
    if (size < 1) SetValue((at - grabOffset) / (1 - size));
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
    dragging = CanReact();
    if (!dragging) return;
    // The press may have been swallowed by a handle that was moved since.
    const float start = value * (1 - size), at = AlongBar(event.pressPosition);
    // A press outside the handle counts as holding its nearer end.
    grabOffset = std::clamp(at - start, 0.0f, size);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!dragging || size >= 1) return;
    SetValue((AlongBar(event.position) - grabOffset) / (1 - size));
}

void Scrollbar::OnEndDrag(const PointerEvent& event) {
    // Takes the release position while dragging is still set; OnDrag ignores it afterwards.
    OnDrag(event);
    dragging = false;
}

void Scrollbar::Update(const GameClock&) {
    if (!JoinedArea() || dragging) return;
    // The content moved by itself (a drag on it, its glide): the bar follows without moving it back.
    const float now = AreaProgress();
    // The last progress is not updated here, so very slow movement adds up until it passes the
    // threshold.
    if (std::fabs(now - lastAreaProgress) < 1e-6f) return;
    lastAreaProgress = now;
    const bool changed = now != value;
    value = now;
    ShowValue();
    if (changed) onValueChanged.Invoke(value);
}

}  // namespace platform
