#pragma once
// The triangles that draw an image command: its rectangle (fitted to the picture's shape when asked),
// cut by its fill, placed on the canvas. Backends only map the points to pixels and draw.
#include <vector>

#include "platform/engine/LayoutRect.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/render/DrawCommand.h"

namespace platform {

struct MeshVertex {
    Vec2 position;  // canvas units
    Vec2 uv;        // texture coordinates, v downwards (0 at the picture's top)
};

// The part of the texture to draw, in texture coordinates: u0, v0 at the upper left.
struct UvBox {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct ImageMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Area in canvas units, for tests of fills.
    float Area() const;
};

// picturePixels is the size of the drawn part of the picture (zero when unknown or none: then neither
// preserveAspect nor slicing has an effect).
void BuildImageMesh(const DrawCommand& command, UvBox uv, Vec2 picturePixels, ImageMesh& out);

}  // namespace platform
