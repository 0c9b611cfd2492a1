#pragma once
// SDL's software renderer maps a picture onto a triangle with 32-bit integer arithmetic that overflows
// when a large triangle samples far into its picture (a third corner's texel column times the
// triangle's area in half pixels, beyond 2^31): it then reads pixels thousands of columns outside the
// picture, drawing garbage or faulting. A full-window radial fill of a 1920 x 1080 cloth is enough.
// Splitting such triangles at their edges' midpoints draws the same picture within bounds.
#include <SDL.h>

#include <vector>

namespace platform {

// Into triangles (three indices each): the triangles of indices, with every one too large for a
// picture of textureWidth x textureHeight split until none is. Split triangles append their new corners
// to vertices; triangles small enough keep their indices, and indices naming no vertex are dropped.
void SplitForSoftwareTriangles(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                               int textureHeight, std::vector<int>& triangles);

// Whether SDL's software renderer maps the triangle a, b, c (window pixels, corners in that order)
// onto a picture of that size without overflowing, with a margin.
bool SoftwareTriangleFits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                          int textureHeight);

}  // namespace platform
