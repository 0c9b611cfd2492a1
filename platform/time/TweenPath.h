#pragma once
// A path through a list of points, walked at constant speed: straight lines between the points, or a
// Catmull-Rom curve that passes through every point.
#include <vector>


namespace platform {

enum class PathType { Linear, CatmullRom };

struct PathPoint {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<PathPoint> points, PathType type);

    // The point at the share t (0..1) of the path's length; exactly the first and last points at the
    // ends.
    PathPoint At(float t) const;
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }

private:
    PathPoint Curve(float u) const;  // u from 0 to the number of segments

    std::vector<PathPoint> points;
    PathType type = PathType::Linear;
    std::vector<float> params;   // curve parameter of each sample
    std::vector<float> lengths;  // path length up to each sample
};

}  // namespace platform
