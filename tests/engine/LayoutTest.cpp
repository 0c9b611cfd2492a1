/*
 * Pins down canvas geometry with hand-computed numbers: small element trees are built, their
 * anchors, size, rotation or scale are set, and the derived rectangles and world positions are
 * read back. World results build on the anchor arithmetic, since a child's place depends on its
 * parent's size and pivot as well as on its own settings. The last test needs no tree and checks
 * how the 1920 x 1080 canvas is fitted into a window. Tables of cases carry most of the checks,
 * and each row reports itself on failure.
 */
#include <gtest/gtest.h>

#include "platform/engine/CanvasScaler.h"
#include "platform/engine/Element.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class Layout : public testing_support::FreshApp {};

// Size is the anchor span times the parent's size, plus sizeDelta; the pivot's place is the
// matching point between the anchors, plus the anchored position. For the top bar the width is 1 *
// 1000 + 0 and the height 0 * 600 + 120, and its pivot lies at y -300 + 600 = 300.
TEST_F(Layout, RectangleFromAnchorsPivotAndSizeDelta) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 expectedSize, expectedLocal;  // local = pivot position relative to the parent's pivot
    };
    // Parent: 1000 x 600 with its pivot in the centre, so its rectangle runs from (-500, -300).
    const Case cases[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {200, 100}, {0, 0}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1000, 600}, {0, 0}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {960, 580}, {0, 0}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}, {50, 50}, {-490, -280}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {1000, 120}, {0, 300}},
        {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {80, 80}, {80, 80}, {470, 0}},
        {"bottom strip offset up", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 300}, {1000, 300}, {0, -260}},
    };
    for (const Case& c : cases) {
        // A new parent for each row keeps one row's anchors and pivot from leaking into the next.
        auto parent = Element::CreateRoot("Parent");
        parent->SetSizeDelta({1000, 600});
        Element* e = parent->CreateChild("E");
        e->SetAnchors(c.anchorMin, c.anchorMax);
        e->SetPivot(c.pivot);
        e->SetAnchoredPosition(c.anchored);
        e->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(e->Size(), c.expectedSize) << c.what;
        EXPECT_EQ(e->LocalPosition().XY(), c.expectedLocal) << c.what;
        // The rectangle is measured from the element's own pivot, so the top bar with pivot (0.5,
        // 1) starts at (-500, -120).
        EXPECT_EQ(e->Rect().Min(), Vec2(-c.pivot.x * c.expectedSize.x, -c.pivot.y * c.expectedSize.y)) << c.what;
    }
}

// Both setters solve backwards for the stored values. The anchors span the parent's bottom edge at
// y -200, so local y -150 becomes anchored y 50; width 600 against a span of 800 leaves a
// sizeDelta of -200.
TEST_F(Layout, SettingLocalPositionOrSizeKeepsAnchors) {
    auto parent = Element::CreateRoot("Parent");
    parent->SetSizeDelta({800, 400});
    Element* e = parent->CreateChild("E");
    e->SetAnchors({0, 0}, {1, 0});
    e->SetLocalPosition({10, -150, 5});
    EXPECT_EQ(e->LocalPosition(), Vec3(10, -150, 5));
    EXPECT_EQ(e->AnchoredPosition(), Vec2(10, 50));
    e->SetSize({600, 90});
    EXPECT_EQ(e->Size(), Vec2(600, 90));
    EXPECT_EQ(e->SizeDelta(), Vec2(-200, 90));
}

TEST_F(Layout, PointInsideHonoursRotationAndScale) {
    auto root = Element::CreateRoot("Root");
    root->SetSizeDelta({1920, 1080});
    root->SetAnchoredPosition({960, 540});
    Element* card = root->CreateChild("Card");
    card->SetSizeDelta({100, 200});  // tall and thin, centred on (960, 540)
    struct Case {
        float rotation, scale;
        Vec2 point;
        bool inside;
    };
    // At 45 degrees (920, 580) and (1000, 580) are both about 56.6 from the centre, but the first
    // lies along the half-length of 100 and the second across the half-width of 50.
    const Case cases[] = {
        {0, 1, {960, 630}, true},                                 // near the top edge
        {0, 1, {1030, 540}, false},                               // beyond the right edge
        {90, 1, {960, 630}, false},                               // lying down: the top is now outside
        {90, 1, {1030, 540}, true},                               // and the side is inside
        {45, 1, {920, 580}, true},                                // along the rotated long axis (up and left)
        {45, 1, {1000, 580}, false},                              // across it
        {0, 2, {1040, 540}, true},                                // twice as wide
        {0, 0.5f, {960, 600}, false}, {0, 0, {960, 540}, false},  // collapsed: hits nothing
    };
    for (const Case& c : cases) {
        // The card is shared by all rows, so rotation and scale are both set every time.
        card->SetRotation(c.rotation);
        card->SetLocalScale({c.scale, c.scale, 1});
        EXPECT_EQ(card->ContainsWorldPoint(c.point), c.inside)
            << "rotation " << c.rotation << " scale " << c.scale << " point " << c.point.x << "," << c.point.y;
    }
}

TEST_F(Layout, WorldBoundsHoldTheCornersAsDrawn) {
    auto root = Element::CreateRoot("Root");
    root->SetSizeDelta({1920, 1080});
    root->SetAnchoredPosition({960, 540});
    Element* card = root->CreateChild("Card");
    card->SetSizeDelta({100, 200});
    EXPECT_EQ(card->WorldBounds(), (LayoutRect{910, 440, 100, 200}));
    card->SetRotation(90);  // lying down
    const LayoutRect lying = card->WorldBounds();
    // A quarter turn swaps the half extents: 960 - 100 = 860 and 540 - 50 = 490. The tolerance
    // allows for rounding in the rotation.
    EXPECT_NEAR(lying.x, 860, 0.01f);
    EXPECT_NEAR(lying.y, 490, 0.01f);
    EXPECT_NEAR(lying.width, 200, 0.01f);
    EXPECT_NEAR(lying.height, 100, 0.01f);
}

TEST_F(Layout, WorldTransformComposesDownTheTree) {
    auto root = Element::CreateRoot("Root");
    root->SetSizeDelta({1920, 1080});
    root->SetAnchoredPosition({960, 540});
    Element* arm = root->CreateChild("Arm");
    arm->SetAnchoredPosition({100, 0});
    arm->SetRotation(90);
    Element* hand = arm->CreateChild("Hand");
    hand->SetAnchoredPosition({50, 0});  // along the arm, which points up
    EXPECT_NEAR(hand->WorldPosition().x, 1060, 1e-3);
    EXPECT_NEAR(hand->WorldPosition().y, 590, 1e-3);
    // The target is in world space, so the arm's offset and quarter turn have to be undone to
    // place the hand.
    hand->SetWorldPosition({1000, 500});
    EXPECT_NEAR(hand->WorldPosition().x, 1000, 1e-3);
    EXPECT_NEAR(hand->WorldPosition().y, 500, 1e-3);
    const Vec2 local = hand->WorldToLocal({1000, 510});
    EXPECT_NEAR(local.x, 10, 1e-3);  // up on the canvas is along the hand's x
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST_F(Layout, LetterboxMapsWindowsOfEverySize) {
    struct Case {
        int width, height;
        float scale, offsetX, offsetY;
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the leftover is split
    // evenly: 960 x 1080 gives 0.5, a picture 540 high and bars of 270. An empty window counts as
    // 1 x 1, which keeps the scale above zero and the mapping reversible.
    const Case cases[] = {
        {1920, 1080, 1, 0, 0},
        {1280, 720, 2.0f / 3, 0, 0},
        {960, 1080, 0.5f, 0, 270},  // narrow: bars above and below
        {2400, 1080, 1, 240, 0},    // phone in landscape: bars at the sides
        {800, 800, 800.0f / 1920, 0, 400 - 1080 * 800.0f / 3840},
        {0, 0, 1.0f / 1920, 0, 0.5f - 1080.0f / 3840},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.SetWindowSize(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(s.Scale(), c.scale, 1e-4) << what;
        EXPECT_NEAR(s.OffsetX(), c.offsetX, 1e-3) << what;
        EXPECT_NEAR(s.OffsetY(), c.offsetY, 1e-3) << what;
        // The canvas corners land on the letterbox corners and map back.
        const Vec2 topLeft = s.CanvasToWindow({0, 1080});
        // Canvas y grows upwards and window y downwards, so canvas y 1080 lands at the top offset.
        EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3) << what;
        EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3) << what;
        const Vec2 back = s.WindowToCanvas(s.CanvasToWindow({321, 654}));
        EXPECT_NEAR(back.x, 321, 1e-2) << what;
        EXPECT_NEAR(back.y, 654, 1e-2) << what;
    }
}

}  // namespace
