#pragma once
// A control inside a vertically scrolling list (a switch, a slider) hands a mostly vertical drag to the
// list, so the finger scrolls the list instead of moving the control.
#include "platform/core/Lifetime.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/input/PointerEvent.h"

namespace platform {

class VerticalDragHandOff {
public:
    // At a drag's beginning: true when the drag went to the list around the control.
    bool Begin(Element& control, const PointerEvent& event);
    // True while the drag belongs to the list (it has been told).
    bool Drag(const PointerEvent& event);
    // The same at the drag's end, which also ends the hand-off.
    bool End(const PointerEvent& event);

private:
    ScrollArea* list = nullptr;
    LifeWatch listAlive;
};

}  // namespace platform
