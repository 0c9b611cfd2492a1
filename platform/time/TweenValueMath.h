#pragma once
// How a tween mixes the values it drives. Any number works, and any struct with float members x and y
// (and z), or r, g, b and a, so the engine's points, scales and colours are tweened as they are; the
// mixing goes member by member and needs no operators from the type.
#include <type_traits>

namespace platform {

template <class T>
concept TweenNumber = std::is_arithmetic_v<T>;
template <class T>
concept TweenXYZ = requires(T v) {
    v.x = 0.0f;
    v.y = 0.0f;
    v.z = 0.0f;
};
template <class T>
concept TweenXY = !TweenXYZ<T> && requires(T v) {
    v.x = 0.0f;
    v.y = 0.0f;
};
template <class T>
concept TweenRGBA = requires(T v) {
    v.r = 0.0f;
    v.g = 0.0f;
    v.b = 0.0f;
    v.a = 0.0f;
};
template <class T>
concept TweenValue = TweenNumber<T> || TweenXYZ<T> || TweenXY<T> || TweenRGBA<T>;

// Applies f to each pair of members of a and b, writing into the result (a copy of a).
template <TweenValue T, class F>
T TweenMembers(const T& a, const T& b, F f) {
    if constexpr (TweenNumber<T>) {
        return static_cast<T>(f(a, b));
    } else {
        T out = a;
        if constexpr (TweenXYZ<T> || TweenXY<T>) {
            out.x = f(a.x, b.x);
            out.y = f(a.y, b.y);
            if constexpr (TweenXYZ<T>) out.z = f(a.z, b.z);
        } else {
            out.r = f(a.r, b.r);
            out.g = f(a.g, b.g);
            out.b = f(a.b, b.b);
            out.a = f(a.a, b.a);
        }
        return out;
    }
}

template <TweenValue T>
T TweenLerp(const T& from, const T& to, float k) {
    return TweenMembers(from, to, [k](auto a, auto b) { return a + (b - a) * k; });
}
template <TweenValue T>
T TweenAdd(const T& a, const T& b) {
    return TweenMembers(a, b, [](auto x, auto y) { return x + y; });
}
template <TweenValue T>
T TweenScale(const T& a, float k) {
    return TweenMembers(a, a, [k](auto x, auto) { return x * k; });
}

}  // namespace platform
