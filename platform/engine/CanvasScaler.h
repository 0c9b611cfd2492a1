#pragma once
// Maps the 1920 x 1080 reference canvas into a window of any size: scaled uniformly to fit and
// centred, with bars on the sides or top and bottom. Window pixels have their origin at the upper
// left (y down, as windows report them); canvas units at the lower left (y up).
#include "platform/engine/LayoutRect.h"
#include "platform/engine/Vec2.h"

namespace platform {

class CanvasScaler {
public:
    static constexpr float ReferenceWidth = 1920;
    static constexpr float ReferenceHeight = 1080;

    void SetWindowSize(int width, int height);
    int WindowWidth() const { return windowWidth; }
    int WindowHeight() const { return windowHeight; }

    // Window pixels per canvas unit.
    float Scale() const { return scale; }
    // Where the canvas lies in the window, in pixels (upper left origin).
    float OffsetX() const { return offsetX; }
    float OffsetY() const { return offsetY; }

    Vec2 WindowToCanvas(Vec2 windowPixel) const;
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    // Window pixels with the origin at the lower left, as game code reads screen positions.
    Vec2 WindowToScreen(Vec2 windowPixel) const { return {windowPixel.x, windowHeight - windowPixel.y}; }

private:
    int windowWidth = static_cast<int>(ReferenceWidth);
    int windowHeight = static_cast<int>(ReferenceHeight);
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;
};

}  // namespace platform
