#pragma once
// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Element transforms are
// translate * rotate * scale, composed from the layer root down.
#include <cmath>
#include <numbers>

#include "platform/engine/Vec2.h"

namespace platform {

struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D TranslateRotateScale(Vec2 translation, float degrees, Vec2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Directions ignore the translation.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // (*this) after (inner): first inner, then this.
    Transform2D operator*(const Transform2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    // A zero scale collapses the element; its inverse maps everything to the origin and hits nothing.
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    Transform2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Rotation in degrees and the lengths of the axes, for elements that keep their world placement
    // when they change parent.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    Vec2 AxisScale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = sx > 0 ? Determinant() / sx : std::sqrt(c * c + d * d);
        return {sx, sy};
    }
};

}  // namespace platform
