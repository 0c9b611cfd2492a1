/*
 * Turns one image command into triangles on the canvas. BuildImageMesh picks the route: nine
 * slices, or a rectangle fitted to the picture and then cut by the fill into a quad or a fan.
 * Points are worked out in the command's local space, where y runs upwards, and go through its
 * world transform as they are stored. Geometry is appended, so indices count from the vertices
 * already in the mesh.
 */
#include "platform/engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

struct LocalQuad {
    LayoutRect rect;
    UvBox uv;
};

// Texture coordinates of a local point of the (fitted) rectangle.
Vec2 UvAt(const LocalQuad& q, Vec2 p) {
    // A rectangle without width or height gives 0 here instead of dividing by zero. Local y runs
    // up and v runs down, so the bottom maps to v1 and the top to v0.
    const float tx = q.rect.width > 0 ? (p.x - q.rect.x) / q.rect.width : 0;
    const float ty = q.rect.height > 0 ? (p.y - q.rect.y) / q.rect.height : 0;
    return {q.uv.u0 + (q.uv.u1 - q.uv.u0) * tx, q.uv.v1 + (q.uv.v0 - q.uv.v1) * ty};
}

// Texture coordinates come from the full rectangle and not from the part, so a fill cuts the
// picture instead of squeezing it. A part 50 wide at the left of a full width of 200 shows the
// first quarter of the box.
void AddQuad(const Transform2D& world, const LocalQuad& full, const LayoutRect& part, ImageMesh& out) {
    const int base = static_cast<int>(out.vertices.size());
    const Vec2 corners[4] = {{part.x, part.y},
                             {part.x + part.width, part.y},
                             {part.x + part.width, part.y + part.height},
                             {part.x, part.y + part.height}};
    for (const Vec2& c : corners) out.vertices.push_back({world.Apply(c), UvAt(full, c)});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// Where a ray from the centre at this angle leaves the rectangle.
Vec2 BoundaryPoint(const LayoutRect& r, float angle) {
    // The nearer of the two sides ahead decides t. An axis the ray hardly moves along is left out
    // to avoid dividing by about zero; cosine and sine are never both that small, so t is always
    // set.
    const Vec2 c = r.Center();
    const float hw = r.width / 2, hh = r.height / 2;
    const float cs = std::cos(angle), sn = std::sin(angle);
    float t = std::numeric_limits<float>::max();
    if (std::fabs(cs) > 1e-6f) t = std::min(t, hw / std::fabs(cs));
    if (std::fabs(sn) > 1e-6f) t = std::min(t, hh / std::fabs(sn));
    return {c.x + cs * t, c.y + sn * t};
}

// A square with amount 0.25, origin 0 and clockwise sweeps a quarter turn from the bottom middle.
// The lower left corner lies an eighth of a turn along, so two triangles reach the left middle by
// way of that corner.
void AddRadial(const Transform2D& world, const LocalQuad& q, float amount, int origin, bool clockwise, ImageMesh& out) {
    const LayoutRect& r = q.rect;
    static constexpr float OriginAngles[4] = {-Pi / 2, 0, Pi / 2, Pi};  // bottom, right, top, left
    const float start = OriginAngles[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2 * Pi;
    const float direction = clockwise ? -1.0f : 1.0f;
    // The fan's edge: the start, every corner passed on the way, the end.
    std::vector<float> steps = {0, sweep};
    const float hw = r.width / 2, hh = r.height / 2;
    for (const Vec2 corner : {Vec2(hw, hh), Vec2(-hw, hh), Vec2(-hw, -hh), Vec2(hw, -hh)}) {
        float along = direction * (std::atan2(corner.y, corner.x) - start);
        // The remainder keeps the sign of its input, so a negative distance gets a full turn
        // added. Corners exactly on either end are left out below, as both ends are already
        // listed.
        along = std::fmod(along, 2 * Pi);
        if (along < 0) along += 2 * Pi;
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    const Vec2 centre = r.Center();
    const int centreIndex = static_cast<int>(out.vertices.size());
    out.vertices.push_back({world.Apply(centre), UvAt(q, centre)});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Vec2 p = BoundaryPoint(r, start + direction * steps[i]);
        out.vertices.push_back({world.Apply(p), UvAt(q, p)});
        if (i > 0) {
            const int here = static_cast<int>(out.vertices.size()) - 1;
            out.indices.insert(out.indices.end(), {centreIndex, here - 1, here});
        }
    }
}

// Nine quads: corners keep their size, edges stretch one way, the centre both ways.
void AddSliced(const Transform2D& world, const LayoutRect& r, UvBox uv, Vec2 pixels, const SliceBorder& b, float scale,
               ImageMesh& out) {
    float left = b.left * scale, right = b.right * scale, bottom = b.bottom * scale, top = b.top * scale;
    // Narrower than its edges: the edges shrink together, keeping their proportion.
    if (left + right > r.width && left + right > 0) {
        // Left 30 and right 10 in a width of 20 give k = 0.5, so 15 and 5, with no middle column
        // left.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
    // The cuts in the texture use the unscaled borders, since scaling and shrinking change only
    // the drawn size. A left border of 10 in a picture 100 wide cuts a tenth into the box. The
    // caller makes sure both picture sizes are above zero.
    const float us[4] = {uv.u0, uv.u0 + du * b.left / pixels.x, uv.u1 - du * b.right / pixels.x, uv.u1};
    const float vs[4] = {uv.v1, uv.v1 - dv * b.bottom / pixels.y, uv.v0 + dv * b.top / pixels.y, uv.v0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            const int base = static_cast<int>(out.vertices.size());
            out.vertices.push_back({world.Apply({xs[col], ys[row]}), {us[col], vs[row]}});
            out.vertices.push_back({world.Apply({xs[col + 1], ys[row]}), {us[col + 1], vs[row]}});
            out.vertices.push_back({world.Apply({xs[col + 1], ys[row + 1]}), {us[col + 1], vs[row + 1]}});
            out.vertices.push_back({world.Apply({xs[col], ys[row + 1]}), {us[col], vs[row + 1]}});
            for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
        }
}

}  // namespace

float ImageMesh::Area() const {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        // Half the cross product, made positive so that winding does not matter; overlapping
        // triangles count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

void BuildImageMesh(const DrawCommand& c, UvBox uv, Vec2 picturePixels, ImageMesh& out) {
    const bool knownSize = picturePixels.x > 0 && picturePixels.y > 0;
    // A sliced image ignores its fill, and preserveAspect turns slicing off.
    if (knownSize && !c.slice.Empty() && !c.preserveAspect) {
        AddSliced(c.world, c.rect, uv, picturePixels, c.slice, c.sliceScale, out);
        return;
    }
    const float pictureAspect = knownSize ? picturePixels.x / picturePixels.y : 0;
    LocalQuad q{c.rect, uv};
    if (c.preserveAspect && pictureAspect > 0 && c.rect.width > 0 && c.rect.height > 0) {
        // A 200 by 100 picture in a square of 100 compares 1 with 2 and takes the second branch: h
        // is 50, moved up by 25 to stay centred.
        const float rectAspect = c.rect.width / c.rect.height;
        if (rectAspect > pictureAspect) {
            const float w = c.rect.height * pictureAspect;
            q.rect = {c.rect.x + (c.rect.width - w) / 2, c.rect.y, w, c.rect.height};
        } else {
            const float h = c.rect.width / pictureAspect;
            q.rect = {c.rect.x, c.rect.y + (c.rect.height - h) / 2, c.rect.width, h};
        }
    }
    const float f = std::clamp(c.fillAmount, 0.0f, 1.0f);
    const LayoutRect& r = q.rect;
    switch (c.fillMethod) {
        case FillMethod::None:
            AddQuad(c.world, q, r, out);
            break;
        case FillMethod::Horizontal: {
            if (f <= 0) break;
            // Origin 1 keeps the right part, any other value the left; the vertical case does the
            // same with top and bottom.
            const float w = r.width * f;
            AddQuad(c.world, q, {c.fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height}, out);
            break;
        }
        case FillMethod::Vertical: {
            if (f <= 0) break;
            const float h = r.height * f;
            AddQuad(c.world, q, {r.x, c.fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h}, out);
            break;
        }
        case FillMethod::Radial360:
            // A full turn is a plain quad, so the fan only sees amounts strictly between 0 and 1.
            if (f >= 1)
                AddQuad(c.world, q, r, out);
            else if (f > 0)
                AddRadial(c.world, q, f, c.fillOrigin, c.fillClockwise, out);
            break;
    }
}

}  // namespace platform
