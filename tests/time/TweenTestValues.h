#pragma once
// Plain value types for the tween tests: the tweens take any struct with these members.
namespace tween_test {

struct P2 {
    float x = 0, y = 0;
    friend bool operator==(const P2&, const P2&) = default;
};

struct P3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const P3&, const P3&) = default;
};

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace tween_test
