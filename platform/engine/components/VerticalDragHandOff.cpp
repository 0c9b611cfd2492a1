/*
 * Decides once, when a drag begins, whether it goes to the enclosing ScrollArea, and relays the
 * later steps there. Begin must come first, since it sets or clears the list pointer that Drag and
 * End test.
 */
#include "platform/engine/components/VerticalDragHandOff.h"

#include <cmath>

namespace platform {

bool VerticalDragHandOff::Begin(Element& control, const PointerEvent& event) {
    list = nullptr;
    const Vec2 moved = event.position - event.pressPosition;
    // A tie counts as horizontal: a move of (10, 10) stays with the control, (10, 11) goes to the
    // list.
    if (std::abs(moved.y) <= std::abs(moved.x) || !control.Parent()) return false;
    list = control.Parent()->GetComponentInParent<ScrollArea>();
    if (!list) return false;
    listAlive = list->Watch();
    list->OnBeginDrag(event);
    return true;
}

bool VerticalDragHandOff::Drag(const PointerEvent& event) {
    if (!list) return false;
    // If the list is destroyed mid-drag, the drag still counts as taken, so the control doesn't
    // start moving halfway through.
    if (!Expired(listAlive)) list->OnDrag(event);
    return true;
}

bool VerticalDragHandOff::End(const PointerEvent& event) {
    if (!list) return false;
    if (!Expired(listAlive)) list->OnEndDrag(event);
    list = nullptr;
    return true;
}

}  // namespace platform
