#pragma once
// Interfaces a component implements to receive pointer events. Each event goes to the nearest
// element, from the one hit upwards, that has an active component implementing that interface.
//   enter    a pointer came over the element: a finger as it goes down, the mouse as it moves there
//   exit     it left again: a finger as it lifts or slides off, the mouse as it moves away
//   down     the pointer went down on the element
//   up       the pointer that went down on it was released (wherever it is now)
//   click    a tap: released over the same element without having become a drag
//   drag     the pointer moved further than the drag threshold: begin, then move, then end
//   hover    the pressing pointer slid off or back onto what it pressed
//   scroll   a mouse wheel turned over the element
#include "platform/engine/input/PointerEvent.h"

namespace platform {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// Told when the pointer that pressed it slides off it or back on while still down (a button's pressed
// look follows the finger).
class PressHoverHandler {
public:
    virtual ~PressHoverHandler() = default;
    virtual void OnPressHover(bool over) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // Positive amounts scroll the content up (the wheel turned away from the player).
    virtual void OnScroll(const PointerEvent& event, float amount) = 0;
};

}  // namespace platform
