/*
 * Turns the eight pointer handler interfaces into assignable callbacks. Each override tests its
 * own callback and passes the event on by reference, so the handlers share no state and one can be
 * set without the others.
 */
#pragma once
// Pointer events as plain callbacks, for game objects that react to touches without a component
// class of their own (cards in the hand, drag areas). Unset callbacks are skipped.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class PointerListener : public Component,
                        public PointerEnterHandler,
                        public PointerExitHandler,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;
    std::string_view KindName() const override { return "PointerListener"; }

    // Each event has one slot, so assigning replaces the earlier callback and assigning nullptr
    // silences it. Anything captured by reference must outlive the callback stored here.
    Callback onEnter, onExit, onDown, onUp, onTap, onBeginDrag, onDrag, onEndDrag;

    void OnPointerEnter(const PointerEvent& e) override {
        if (onEnter) onEnter(e);
    }
    void OnPointerExit(const PointerEvent& e) override {
        if (onExit) onExit(e);
    }
    void OnPointerDown(const PointerEvent& e) override {
        if (onDown) onDown(e);
    }
    void OnPointerUp(const PointerEvent& e) override {
        if (onUp) onUp(e);
    }
    void OnPointerClick(const PointerEvent& e) override {
        if (onTap) onTap(e);
    }
    // Drag events are passed on just as they arrive; nothing here checks that a drag follows a
    // begin, so callbacks that need that order must track it themselves.
    void OnBeginDrag(const PointerEvent& e) override {
        if (onBeginDrag) onBeginDrag(e);
    }
    void OnDrag(const PointerEvent& e) override {
        if (onDrag) onDrag(e);
    }
    void OnEndDrag(const PointerEvent& e) override {
        if (onEndDrag) onEndDrag(e);
    }
};

}  // namespace platform
