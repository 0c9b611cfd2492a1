#pragma once
// The canvas keeps its 16:9 shape in any window, with bars beside or above it. An unrotated image that
// covers the whole canvas is a background or a full-screen mask: drawn over the whole window instead, it
// fills the bars too, so a wide phone shows felt to its edges and a dimmed screen is dimmed everywhere.
// Everything else stays inside the canvas.
#include "platform/engine/CanvasScaler.h"
#include "platform/engine/LayoutRect.h"
#include "platform/engine/render/DrawCommand.h"

namespace platform {

// The canvas in its own units.
constexpr LayoutRect CanvasArea() {
    return {0, 0, CanvasScaler::ReferenceWidth, CanvasScaler::ReferenceHeight};
}

// True for an unclipped, unrotated image command whose rectangle covers the canvas.
bool BleedsIntoBars(const DrawCommand& command);

// The command stretched over the whole window (in canvas units, which reach past the canvas there).
DrawCommand BledToWindow(const DrawCommand& command, const CanvasScaler& screen);

// The part of both rectangles; empty (zero size) when they do not meet.
LayoutRect Intersection(const LayoutRect& a, const LayoutRect& b);

}  // namespace platform
