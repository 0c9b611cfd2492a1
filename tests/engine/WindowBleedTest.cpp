/*
 * Checks the rule that lets a full-canvas background spread into the bars around the canvas, and
 * the geometry it relies on. One test decides which draw commands qualify, the next widens such a
 * command and maps its corners to window pixels, and the last cuts clip rectangles against each
 * other. Commands are built by hand, so nothing is drawn.
 */
#include <gtest/gtest.h>

#include "platform/engine/render/WindowBleed.h"

namespace {

using platform::DrawCommand;
using platform::LayoutRect;
using platform::Transform2D;

// Without a transform the rectangle is already in canvas units; otherwise world carries it there,
// so a rect starting at -960 with an offset of 960 begins at 0.
DrawCommand ImageAt(LayoutRect rect, Transform2D world = {}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.rect = rect;
    c.world = world;
    return c;
}

// Each refused row breaks one condition. The mirrored rect runs from -1920 to 0 and lands exactly
// on the canvas, so only its negative scale can rule it out.
TEST(WindowBleed, OnlyUnrotatedUnclippedImagesCoveringTheCanvasBleed) {
    DrawCommand text = ImageAt({0, 0, 1920, 1080});
    text.kind = DrawCommand::Kind::Text;
    DrawCommand clipped = ImageAt({0, 0, 1920, 1080});
    clipped.hasClip = true;
    const struct {
        const char* what;
        DrawCommand command;
        bool bleeds;
    } cases[] = {
        {"the canvas exactly", ImageAt({0, 0, 1920, 1080}), true},
        {"centred rect placed by its transform", ImageAt({-960, -540, 1920, 1080}, {1, 0, 0, 1, 960, 540}), true},
        {"larger than the canvas", ImageAt({-100, -100, 2200, 1300}), true},
        {"half a unit short (rounding)", ImageAt({0.3f, 0, 1919.5f, 1080}), true},
        {"a panel", ImageAt({200, 100, 1500, 800}), false},
        {"one edge short", ImageAt({0, 0, 1900, 1080}), false},
        {"rotated", ImageAt({0, 0, 1920, 1080}, Transform2D::TranslateRotateScale({0, 0}, 10, {1, 1})), false},
        {"mirrored", ImageAt({-1920, 0, 1920, 1080}, {-1, 0, 0, 1, 0, 0}), false},
        {"a text", text, false},
        {"clipped by a scroll area", clipped, false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::BleedsIntoBars(c.command), c.bleeds) << c.what;
}

TEST(WindowBleed, ABledImageCoversTheWholeWindow) {
    const struct { int width, height; } windows[] = {{1680, 720}, {1024, 768}, {1280, 720}, {1, 1}};
    for (const auto& w : windows) {
        platform::CanvasScaler screen;
        screen.SetWindowSize(w.width, w.height);
        const DrawCommand bled =
            platform::BledToWindow(ImageAt({-960, -540, 1920, 1080}, {1, 0, 0, 1, 960, 540}), screen);
        // The canvas counts y upwards and the window downwards, so the rect's top edge, y plus
        // height, must land on window row 0.
        const platform::Vec2 upperLeft =
            screen.CanvasToWindow(bled.world.Apply({bled.rect.x, bled.rect.y + bled.rect.height}));
        const platform::Vec2 lowerRight =
            screen.CanvasToWindow(bled.world.Apply({bled.rect.x + bled.rect.width, bled.rect.y}));
        EXPECT_NEAR(upperLeft.x, 0, 0.01) << w.width << "x" << w.height;
        EXPECT_NEAR(upperLeft.y, 0, 0.01) << w.width << "x" << w.height;
        EXPECT_NEAR(lowerRight.x, w.width, 0.01) << w.width << "x" << w.height;
        EXPECT_NEAR(lowerRight.y, w.height, 0.01) << w.width << "x" << w.height;
    }
}

TEST(WindowBleed, IntersectionOfClips) {
    // Across, 50 to 100 is shared, 50 units; upwards, 20 to 50, 30 units.
    EXPECT_EQ(platform::Intersection({0, 0, 100, 100}, {50, 20, 100, 30}), (LayoutRect{50, 20, 50, 30}));
    const LayoutRect apart = platform::Intersection({0, 0, 10, 10}, {20, 20, 5, 5});
    // Only an empty area is required of rectangles that do not meet; where the empty result lies
    // is left open.
    EXPECT_EQ(apart.width * apart.height, 0);
}

}  // namespace
