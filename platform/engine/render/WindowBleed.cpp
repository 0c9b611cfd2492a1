/*
 * Finds image commands that cover the whole canvas, restates them as a rectangle the size of the
 * window, and cuts rectangles to their common part.
 */
#include "platform/engine/render/WindowBleed.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool BleedsIntoBars(const DrawCommand& command) {
    if (command.kind != DrawCommand::Kind::Image || command.hasClip) return false;
    const Transform2D& w = command.world;
    constexpr float kTolerance = 0.5f;  // layout rounding
    // Without rotation, skew or flipping, the two opposite corners checked below are enough to
    // know the whole placed rectangle.
    if (std::fabs(w.b) > 1e-4f || std::fabs(w.c) > 1e-4f || w.a <= 0 || w.d <= 0) return false;
    const Vec2 low = w.Apply(command.rect.Min());
    const Vec2 high = w.Apply(command.rect.Max());
    const LayoutRect canvas = CanvasArea();
    return low.x <= canvas.x + kTolerance && low.y <= canvas.y + kTolerance &&
           high.x >= canvas.x + canvas.width - kTolerance && high.y >= canvas.y + canvas.height - kTolerance;
}

DrawCommand BledToWindow(const DrawCommand& command, const CanvasScaler& screen) {
    DrawCommand bled = command;
    // The new rectangle is already in canvas units, so the old placement must not be applied to it
    // again.
    bled.world = Transform2D{};
    // An offset of 240 pixels at scale 1.5 puts the left edge at -160; the fallback of 1 avoids
    // dividing by zero.
    const float scale = screen.Scale() > 0 ? screen.Scale() : 1;
    // Window pixel (0, height) is the lower left corner; the canvas starts OffsetX/Y pixels further in.
    bled.rect = {-screen.OffsetX() / scale, -screen.OffsetY() / scale, screen.WindowWidth() / scale,
                 screen.WindowHeight() / scale};
    return bled;
}

LayoutRect Intersection(const LayoutRect& a, const LayoutRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch count as not meeting.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
