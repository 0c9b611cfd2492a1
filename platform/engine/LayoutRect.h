/*
 * Gives layout code a rectangle with its corners, a hit test and an overlap.
 */
#pragma once
// An axis-aligned rectangle in layout units: x, y is the lower left corner (y grows upwards).
#include <algorithm>

#include "platform/engine/Vec2.h"

namespace platform {

struct LayoutRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const LayoutRect&) const = default;

    static LayoutRect Intersection(const LayoutRect& a, const LayoutRect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        // Clamping keeps the size from going negative: x ranges 0 to 10 and 15 to 20 give x0 = 15
        // and x1 = 10, so width 0 and not -5.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace platform
