/*
 * Gives small float structs exact equality, interpolation and arithmetic, all worked out component
 * by component. Results are new values and the operands stay unchanged. The struct forms of Lerp
 * hand each component to the float form, so they share its rounding and its treatment of k.
 */
#pragma once
// The plain values a tween can drive. They carry no engine meaning: the element shortcuts map
// positions, scales, sizes and colours onto them.
namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Components 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// k is not clamped, so a share beyond 1 runs past the end: Lerp(2, 4, 1.5) gives 5. At k = 1
// rounding can leave the result slightly off to.
inline float Lerp(float from, float to, float k) { return from + (to - from) * k; }
inline Vec2 Lerp(const Vec2& from, const Vec2& to, float k) { return {Lerp(from.x, to.x, k), Lerp(from.y, to.y, k)}; }
inline Vec3 Lerp(const Vec3& from, const Vec3& to, float k) {
    return {Lerp(from.x, to.x, k), Lerp(from.y, to.y, k), Lerp(from.z, to.z, k)};
}
inline Rgba Lerp(const Rgba& from, const Rgba& to, float k) {
    return {Lerp(from.r, to.r, k), Lerp(from.g, to.g, k), Lerp(from.b, to.b, k), Lerp(from.a, to.a, k)};
}

inline Vec2 operator+(const Vec2& a, const Vec2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
// The sum is not limited to 0..1: 0.75 + 0.5 gives 1.25.
inline Rgba operator+(const Rgba& a, const Rgba& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Vec2 operator-(const Vec2& a, const Vec2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec2 operator*(const Vec2& a, float k) { return {a.x * k, a.y * k}; }
inline Vec3 operator*(const Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }

}  // namespace platform
