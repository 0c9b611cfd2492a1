#pragma once
// A viewport whose content child is dragged vertically (and, if asked, horizontally), held within the
// content's extent, with a gentle glide after release. Content outside the viewport is clipped.
#include <string>

#include "platform/core/Listeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;

class ScrollArea : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    ScrollArea() { SetBuiltin(BuiltinKind::ScrollArea); }
    std::string_view KindName() const override { return "ScrollArea"; }

    // The content child, by path below this element ("Content" unless set).
    void SetContentPath(std::string path) { contentPath = std::move(path); }
    Element* Content() const;

    bool Vertical() const { return vertical; }
    void SetVertical(bool v) { vertical = v; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool h) { horizontal = h; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool i) { inertia = i; }
    bool ClipsContent() const { return clipsContent; }
    void SetClipsContent(bool clip) { clipsContent = clip; }
    // Layout units one wheel notch moves.
    float WheelStep() const { return wheelStep; }
    void SetWheelStep(float step) { wheelStep = step; }

    // 0 at the top of the content, 1 at the bottom (the usual reading of a rule page).
    float VerticalProgress() const;
    void SetVerticalProgress(float progress);
    // 0 with the content's left edge at the viewport's, 1 with its right edge there (page strips).
    float HorizontalProgress() const;
    void SetHorizontalProgress(float progress);
    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging; }
    // A finger took the content / let it go (page strips snap to a page then).
    Listeners<>& OnDragBegan() { return onDragBegan; }
    Listeners<>& OnDragEnded() { return onDragEnded; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event, float amount) override;

    // Speed kept per second after release (as a fraction).
    static constexpr float DecelerationRate = 0.135f;

protected:
    void Awake() override { ReceiveUpdates(true); }
    void Update(const GameClock& clock) override;

private:
    // Moves the content by a viewport-space offset, held within its extent.
    void MoveContent(Vec2 offset);
    // How far the content may still move down (positive) or up (negative) on each axis.
    Vec2 Clamp(Vec2 wanted) const;

    Listeners<> onDragBegan, onDragEnded;
    std::string contentPath = "Content";
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    bool clipsContent = true;
    bool dragging = false;
    float wheelStep = 60;
    Vec2 velocity;
    Vec2 lastDragDelta;
    double lastDragTime = 0;
};

}  // namespace platform
