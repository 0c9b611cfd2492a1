#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {
namespace {

// SDL's fixed point has one fractional bit, so its area is four times the doubled area in pixels; a
// quarter of the 32-bit range stays free for the per-pixel steps and the rounding of the corners.
constexpr double Limit = 2147483647.0 / 4;
constexpr int MaxDepth = 12;  // each level quarters the area: far past any window's triangle

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {
        {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
        {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void Split(std::vector<SDL_Vertex>& vertices, int a, int b, int c, int textureWidth, int textureHeight, int depth,
           std::vector<int>& out) {
    if (depth >= MaxDepth || SoftwareTriangleFits(vertices[a], vertices[b], vertices[c], textureWidth, textureHeight)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const int ab = static_cast<int>(vertices.size());
    vertices.push_back(Midpoint(vertices[a], vertices[b]));
    vertices.push_back(Midpoint(vertices[b], vertices[c]));
    vertices.push_back(Midpoint(vertices[c], vertices[a]));
    const int bc = ab + 1, ca = ab + 2;
    // The same turn as the original, so the renderer's edge rules treat the halves alike.
    for (const auto& [x, y, z] :
         {std::tuple{a, ab, ca}, std::tuple{ab, b, bc}, std::tuple{ca, bc, c}, std::tuple{ab, bc, ca}})
        Split(vertices, x, y, z, textureWidth, textureHeight, depth + 1, out);
}

}  // namespace

bool SoftwareTriangleFits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                          int textureHeight) {
    const double ex = b.position.x - a.position.x, ey = b.position.y - a.position.y;
    const double fx = c.position.x - a.position.x, fy = c.position.y - a.position.y;
    const double doubledArea = std::fabs(ex * fy - ey * fx);
    double farthest = 1;
    for (const SDL_Vertex* v : {&a, &b, &c})
        farthest = std::max({farthest, std::fabs(static_cast<double>(v->tex_coord.x)) * textureWidth,
                             std::fabs(static_cast<double>(v->tex_coord.y)) * textureHeight});
    return doubledArea * 4 * farthest < Limit;
}

void SplitForSoftwareTriangles(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                               int textureHeight, std::vector<int>& triangles) {
    triangles.clear();
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;  // no such corner
        Split(vertices, a, b, c, textureWidth, textureHeight, 0, triangles);
    }
}

}  // namespace platform
