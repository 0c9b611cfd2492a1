// Large textured triangles are split for SDL's software rasteriser into pieces it maps without
// overflowing, drawing the same picture: the pieces cover the triangle, and every new corner samples
// the picture where the original triangle did.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/SoftwareTriangles.h"

using namespace platform;

namespace {

SDL_Vertex At(float x, float y, float u, float v) {
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

double DoubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (b.position.y - a.position.y) * (c.position.x - a.position.x));
}

TEST(SoftwareTriangles, LargeTrianglesAreSplitIntoPiecesThatSampleThePictureAlike) {
    // The fan of a full-window radial fill of a 1920 x 1080 cloth: its corner at the top right overflowed.
    const std::vector<SDL_Vertex> fan = {At(640, 360, 0.5f, 0.5f), At(0, 0, 0, 0), At(1280, 0, 1, 0),
                                         At(1280, 720, 1, 1)};
    std::vector<SDL_Vertex> vertices = fan;
    std::vector<int> triangles;
    SplitForSoftwareTriangles(vertices, {0, 1, 2, 0, 2, 3}, 1920, 1080, triangles);

    ASSERT_FALSE(SoftwareTriangleFits(fan[0], fan[1], fan[2], 1920, 1080));
    ASSERT_EQ(triangles.size() % 3, 0u);
    EXPECT_GT(triangles.size(), 6u);
    double covered = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const SDL_Vertex &a = vertices[triangles[i]], &b = vertices[triangles[i + 1]], &c = vertices[triangles[i + 2]];
        EXPECT_TRUE(SoftwareTriangleFits(a, b, c, 1920, 1080)) << "piece " << i / 3;
        covered += DoubledArea(a, b, c);
    }
    EXPECT_NEAR(covered, DoubledArea(fan[0], fan[1], fan[2]) + DoubledArea(fan[0], fan[2], fan[3]), 1e-3);
    // The fan maps window pixels to the picture as x / 1280, y / 720: so must every corner made.
    for (std::size_t i = fan.size(); i < vertices.size(); ++i) {
        EXPECT_NEAR(vertices[i].tex_coord.x, vertices[i].position.x / 1280, 1e-6) << i;
        EXPECT_NEAR(vertices[i].tex_coord.y, vertices[i].position.y / 720, 1e-6) << i;
    }
}

TEST(SoftwareTriangles, SmallTrianglesAndBadIndicesLeaveTheMeshAsItIs) {
    // A turn timer's ring: a few hundred pixels, drawn as it is.
    std::vector<SDL_Vertex> vertices = {At(100, 100, 0.5f, 0.5f), At(100, 40, 0.5f, 0), At(160, 40, 1, 0),
                                        At(160, 100, 1, 0.5f)};
    std::vector<int> triangles;
    SplitForSoftwareTriangles(vertices, {0, 1, 2, 0, 2, 3, 0, 3, 7, 0, -1, 2, 1}, 2048, 2048, triangles);
    EXPECT_EQ(triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(vertices.size(), 4u);
}

}  // namespace
