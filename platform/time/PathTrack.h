#pragma once
// Moves a value along a path that starts where the value is and goes through the given points (or,
// when relative, through points given as offsets from the start).
#include <utility>
#include <vector>

#include "platform/time/TweenPath.h"
#include "platform/time/ValueTrack.h"

namespace platform {

class PathTrack final : public TweenTrack {
public:
    PathTrack(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, std::vector<Vec3> points, PathType type)
        : getter(std::move(getter)), setter(std::move(setter)), points(std::move(points)), type(type) {}

    void Capture(bool relative) override {
        const Vec3 start = getter ? getter() : Vec3{};
        std::vector<Vec3> through{start};
        for (const Vec3& p : points) through.push_back(relative ? start + p : p);
        path = TweenPath(std::move(through), type);
    }
    void Apply(float progress) override {
        if (setter) setter(path.At(progress));
    }

private:
    TweenGetter<Vec3> getter;
    TweenSetter<Vec3> setter;
    std::vector<Vec3> points;
    PathType type;
    TweenPath path;
};

}  // namespace platform
