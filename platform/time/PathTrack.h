#pragma once
// Moves a value along a path that starts where the value is and goes through the given points (or,
// when relative, through points given as offsets from the start). Works for values with x and y (and
// z) members.
#include <utility>
#include <vector>

#include "platform/time/TweenPath.h"
#include "platform/time/ValueTrack.h"

namespace platform {

template <class T>
concept TweenPathValue = TweenXY<T> || TweenXYZ<T>;

template <TweenPathValue T>
class PathTrack final : public TweenTrack {
public:
    PathTrack(TweenGetter<T> getter, TweenSetter<T> setter, std::vector<T> points, PathType type)
        : getter(std::move(getter)), setter(std::move(setter)), points(std::move(points)), type(type) {}

    void Capture(bool relative) override {
        start = getter ? getter() : T{};
        std::vector<PathPoint> through{ToPoint(start)};
        for (const T& p : points) through.push_back(ToPoint(relative ? TweenAdd(start, p) : p));
        path = TweenPath(std::move(through), type);
    }
    void Apply(float progress) override {
        if (!setter) return;
        const PathPoint at = path.At(progress);
        T value = start;
        value.x = at.x;
        value.y = at.y;
        if constexpr (TweenXYZ<T>) value.z = at.z;
        setter(value);
    }

private:
    static PathPoint ToPoint(const T& v) {
        if constexpr (TweenXYZ<T>) return {v.x, v.y, v.z};
        else return {v.x, v.y, 0};
    }

    TweenGetter<T> getter;
    TweenSetter<T> setter;
    std::vector<T> points;
    PathType type;
    T start{};
    TweenPath path;
};

}  // namespace platform
