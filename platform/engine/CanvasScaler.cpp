/*
 * Works out the fit once per window size; both point conversions reuse it and flip y.
 */
#include "platform/engine/CanvasScaler.h"

#include <algorithm>

namespace platform {

void CanvasScaler::SetWindowSize(int width, int height) {
    // A minimised window reports zero; keep the mapping finite.
    windowWidth = std::max(1, width);
    windowHeight = std::max(1, height);
    // The tighter side decides: 1280 x 1024 gives min(0.667, 0.948), so the canvas is 720 pixels
    // high and offsetY is 152.
    scale = std::min(windowWidth / ReferenceWidth, windowHeight / ReferenceHeight);
    offsetX = (windowWidth - ReferenceWidth * scale) / 2;
    offsetY = (windowHeight - ReferenceHeight * scale) / 2;
}

Vec2 CanvasScaler::WindowToCanvas(Vec2 p) const {
    return {(p.x - offsetX) / scale, ReferenceHeight - (p.y - offsetY) / scale};
}

Vec2 CanvasScaler::CanvasToWindow(Vec2 c) const {
    return {offsetX + c.x * scale, offsetY + (ReferenceHeight - c.y) * scale};
}

}  // namespace platform
