/*
 * Moves a content element inside this element's rectangle by drag, wheel and glide. Drags and
 * wheel steps become shifts that go through MoveContent, where Clamp cuts them so the content
 * stays in view. A drag also measures a velocity, which Update plays out as a slowing glide after
 * release; once that has died down, Update only pulls stray content back. The progress methods
 * convert between the content's position and a 0 to 1 fraction, and setting one cancels the glide.
 */
#include "platform/engine/components/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

// The content's rectangle in the viewport's space (scale included, rotation ignored: content scrolls
// upright).
LayoutRect ContentBounds(const Element& content) {
    // The rectangle is relative to the content's own origin, so it is scaled first and then moved:
    // x -50 and width 100 at scale 2 and position 10 give x -90 and width 200.
    const LayoutRect r = content.Rect();
    const Vec3 s = content.LocalScale();
    const Vec2 p = content.LocalPosition().XY();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

// The shift on one axis that brings [low, high] back within [viewLow, viewHigh] as far as it can.
// Content smaller than the view sits at the view's top (or left).
float AxisCorrection(float low, float high, float viewLow, float viewHigh, bool alignHigh) {
    // With a view of 0 to 100, content at -150 to 50 gets +50 and content at 20 to 220 gets -20.
    // Content at 0 to 40 fits, so it gets +60 when aligned high.
    const float size = high - low, view = viewHigh - viewLow;
    if (size <= view) return alignHigh ? viewHigh - high : viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    if (low > viewLow) return viewLow - low;
    return 0;
}

}  // namespace

Element* ScrollArea::Content() const {
    // The named child wins; without it the first child is the content, and with no children there
    // is none.
    if (Element* named = GetElement().Find(contentPath)) return named;
    return GetElement().ChildCount() > 0 ? GetElement().Child(0) : nullptr;
}

// Takes a wanted shift, not a position, and returns the shift that keeps the content in view. An
// axis that does not scroll passes through uncorrected, so MoveContent zeroes it beforehand.
Vec2 ScrollArea::Clamp(Vec2 wanted) const {
    const Element* content = Content();
    if (!content) return {};
    const LayoutRect view = GetElement().Rect();
    LayoutRect bounds = ContentBounds(*content);
    bounds.x += wanted.x;
    bounds.y += wanted.y;
    Vec2 fix;
    if (horizontal) fix.x = AxisCorrection(bounds.x, bounds.x + bounds.width, view.x, view.x + view.width, false);
    if (vertical) fix.y = AxisCorrection(bounds.y, bounds.y + bounds.height, view.y, view.y + view.height, true);
    return wanted + fix;
}

void ScrollArea::MoveContent(Vec2 offset) {
    Element* content = Content();
    if (!content) return;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    const Vec2 applied = Clamp(offset);
    content->SetAnchoredPosition(content->AnchoredPosition() + applied);
    // Running into an end stops the glide on that axis.
    if (std::fabs(applied.x - offset.x) > 0.01f) velocity.x = 0;
    if (std::fabs(applied.y - offset.y) > 0.01f) velocity.y = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = {};
    lastDragDelta = {};
    lastDragTime = event.realTime;
    onDragBegan.Invoke();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    // A drag that did not begin here, or has already ended, moves nothing.
    if (!dragging) return;
    // The drag delta is in canvas units; the content moves in the viewport's own units.
    const Vec2 local =
        GetElement().WorldToLocal(event.position) - GetElement().WorldToLocal(event.position - event.delta);
    MoveContent(local);
    const double dt = event.realTime - lastDragTime;
    // Speed comes from the latest step alone: 12 units in 0.016 s is 750 per second. Events closer
    // together than 0.1 ms keep the previous speed instead of dividing by almost nothing. Set
    // after MoveContent, it replaces any zeroing done there; the glide stops at the end again in
    // its first step.
    if (dt > 1e-4) velocity = local / static_cast<float>(dt);
    lastDragTime = event.realTime;
    lastDragDelta = local;
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    dragging = false;
    // A finger that rested before lifting means no glide.
    if (!inertia || event.realTime - lastDragTime > 0.1) velocity = {};
    onDragEnded.Invoke();
}

void ScrollArea::OnScroll(const PointerEvent&, float amount) {
    // A wheel step takes over from a running glide. A positive amount moves the content down,
    // toward showing its top.
    velocity = {};
    MoveContent({0, -amount * wheelStep});
}

void ScrollArea::Update(const GameClock& clock) {
    if (dragging) return;
    const float dt = static_cast<float>(clock.RealDelta());
    if (dt <= 0) return;
    // Below one unit per second on both axes the glide counts as finished, and no more frames are
    // requested for it.
    if (std::fabs(velocity.x) < 1 && std::fabs(velocity.y) < 1) {
        velocity = {};
        // Content that shrank (a shorter page) is pulled back into view.
        if (Element* content = Content()) {
            // A zero shift makes Clamp return the bare correction, which is zero while the content
            // is in place.
            const Vec2 fix = Clamp({});
            if (fix.x != 0 || fix.y != 0) content->SetAnchoredPosition(content->AnchoredPosition() + fix);
        }
        return;
    }
    KeepFramesComing();
    MoveContent(velocity * dt);
    // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: two
    // steps of 0.01 s slow it as much as one of 0.02 s.
    velocity = velocity * std::pow(DecelerationRate, dt);
}

float ScrollArea::VerticalProgress() const {
    const Element* content = Content();
    if (!content) return 0;
    const LayoutRect view = GetElement().Rect();
    const LayoutRect bounds = ContentBounds(*content);
    const float range = bounds.height - view.height;
    if (range <= 0) return 0;
    // 0 shows the content's top and 1 its bottom. With a view of 0 to 100 and content 300 high
    // whose top is at 150, this is -50 / -200 = 0.25.
    return std::clamp((view.y + view.height - (bounds.y + bounds.height)) / -range, 0.0f, 1.0f);
}

void ScrollArea::SetVerticalProgress(float progress) {
    Element* content = Content();
    if (!content) return;
    const LayoutRect view = GetElement().Rect();
    const LayoutRect bounds = ContentBounds(*content);
    const float range = std::max(0.0f, bounds.height - view.height);
    // The inverse of VerticalProgress: 0.25 of a range of 200 puts the top at 150. Content that
    // fits has range 0, so its top lands on the view's top whatever the progress.
    const float wantedTop = view.y + view.height + std::clamp(progress, 0.0f, 1.0f) * range;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, wantedTop - (bounds.y + bounds.height)));
    velocity = {};
}

}  // namespace platform

namespace platform {

float ScrollArea::HorizontalProgress() const {
    const Element* content = Content();
    if (!content) return 0;
    const LayoutRect view = GetElement().Rect();
    const LayoutRect bounds = ContentBounds(*content);
    const float range = bounds.width - view.width;
    if (range <= 0) return 0;
    // Measured from the left edges, as content moves left while progress grows: a view at 0,
    // content at -50 and a range of 200 give 0.25.
    return std::clamp((view.x - bounds.x) / range, 0.0f, 1.0f);
}

void ScrollArea::SetHorizontalProgress(float progress) {
    Element* content = Content();
    if (!content) return;
    const LayoutRect view = GetElement().Rect();
    const LayoutRect bounds = ContentBounds(*content);
    const float range = std::max(0.0f, bounds.width - view.width);
    const float wantedLeft = view.x - std::clamp(progress, 0.0f, 1.0f) * range;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(wantedLeft - bounds.x, 0));
    // Without this, a glide still running would carry the content away from the place just set.
    velocity = {};
}

}  // namespace platform
