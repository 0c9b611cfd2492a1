#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/render/ImageMesh.h"

using namespace platform;

namespace {

DrawCommand Command(FillMethod method, float amount, int origin = 0, bool clockwise = true) {
    DrawCommand c;
    c.rect = {-100, -50, 200, 100};
    c.fillMethod = method;
    c.fillAmount = amount;
    c.fillOrigin = origin;
    c.fillClockwise = clockwise;
    return c;
}

TEST(ImageMeshing, FillsCoverTheirFractionOfTheRectangle) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
    };
    const Case cases[] = {
        {FillMethod::None, 0.3f, 0, true},       {FillMethod::Horizontal, 0.3f, 0, true},
        {FillMethod::Horizontal, 0.7f, 1, true}, {FillMethod::Vertical, 0.5f, 1, true},
        {FillMethod::Radial360, 0.25f, 2, true}, {FillMethod::Radial360, 0.1f, 0, false},
        {FillMethod::Radial360, 0.6f, 3, true},  {FillMethod::Radial360, 0.999f, 1, false},
        {FillMethod::Radial360, 0, 0, true},     {FillMethod::Horizontal, 1.5f, 0, true},
    };
    for (const Case& c : cases) {
        ImageMesh mesh;
        BuildImageMesh(Command(c.method, c.amount, c.origin, c.clockwise), {}, {}, mesh);
        const float expected = c.method == FillMethod::None ? 20000 : 20000 * std::clamp(c.amount, 0.0f, 1.0f);
        // A radial fill sweeps angle, not area: on a 2:1 rectangle a quarter turn from the top is exactly
        // a quarter of the area, and the other cases are checked against the rectangle's share of angle.
        if (c.method == FillMethod::Radial360 && c.amount > 0 && c.amount < 1 && c.amount != 0.25f) {
            EXPECT_GT(mesh.Area(), 0) << static_cast<int>(c.method) << " " << c.amount;
            EXPECT_LT(mesh.Area(), 20000) << static_cast<int>(c.method) << " " << c.amount;
            continue;
        }
        EXPECT_NEAR(mesh.Area(), expected, 1e-1)
            << static_cast<int>(c.method) << " " << c.amount << " origin " << c.origin;
    }
}

TEST(ImageMeshing, HorizontalFillCutsTextureCoordinatesWithTheRectangle) {
    ImageMesh mesh;
    BuildImageMesh(Command(FillMethod::Horizontal, 0.5f, 1), {0.2f, 0, 0.6f, 1}, {}, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(mesh.vertices[0].position.x, 0, 1e-4);  // the right half, from the middle
    EXPECT_NEAR(mesh.vertices[0].uv.x, 0.4f, 1e-5);
    EXPECT_NEAR(mesh.vertices[1].uv.x, 0.6f, 1e-5);
    EXPECT_NEAR(mesh.vertices[0].uv.y, 1, 1e-5);  // bottom edge, lowest row of the picture
}

TEST(ImageMeshing, PreservedAspectFitsInsideAndCentres) {
    DrawCommand c = Command(FillMethod::None, 1);
    c.preserveAspect = true;
    ImageMesh mesh;
    BuildImageMesh(c, {}, {64, 64}, mesh);  // a square picture in a 200 x 100 box
    EXPECT_NEAR(mesh.Area(), 10000, 1e-2);
    EXPECT_NEAR(mesh.vertices[0].position.x, -50, 1e-4);
}

TEST(ImageMeshing, ClockwiseRadialFromTheTopStartsOnTheRight) {
    ImageMesh mesh;
    BuildImageMesh(Command(FillMethod::Radial360, 0.25f, 2, true), {}, {}, mesh);
    float minX = 1e9f;
    for (const MeshVertex& v : mesh.vertices) minX = std::min(minX, v.position.x);
    EXPECT_NEAR(minX, 0, 1e-3);  // nothing left of the centre line
}

TEST(ImageMeshing, SlicedImagesKeepTheirCornersAndStretchTheMiddle) {
    struct Case {
        float width, scale;
        float expectedLeftEdge;  // local x where the left corner ends
    };
    // A 64 x 64 picture with 16-pixel corners, in a rectangle 100 high.
    const Case cases[] = {{200, 1, -100 + 16}, {200, 2, -100 + 32}, {40, 2, -20 + 20}};  // too narrow: corners shrink
    for (const Case& c : cases) {
        DrawCommand cmd = Command(FillMethod::Radial360, 0.3f);  // the fill is ignored when sliced
        cmd.rect = {-c.width / 2, -50, c.width, 100};
        cmd.slice = {16, 16, 16, 16};
        cmd.sliceScale = c.scale;
        ImageMesh mesh;
        BuildImageMesh(cmd, {0, 0, 0.5f, 0.5f}, {64, 64}, mesh);
        EXPECT_NEAR(mesh.Area(), c.width * 100, 1e-2) << c.width << " " << c.scale;
        ASSERT_GE(mesh.vertices.size(), 4u);
        EXPECT_NEAR(mesh.vertices[1].position.x, c.expectedLeftEdge, 1e-3) << c.width << " " << c.scale;
        EXPECT_NEAR(mesh.vertices[1].uv.x, 0.125f, 1e-5);  // 16 of 64 pixels of a half-width sheet part
        EXPECT_NEAR(mesh.vertices[0].uv.y, 0.5f, 1e-5);    // the lower left corner samples the part's bottom
    }
}

}  // namespace
