/*
 * Measures a path once, at construction, and afterwards turns a share of its length into a point.
 * The constructor walks the raw curve in small steps and fills two parallel tables: the curve
 * parameter and the running length at each step. At finds the wanted length in the second table,
 * takes the matching parameter from the first and lets Curve compute the point. Both tables belong
 * to the points and type given at construction.
 */
#include "platform/time/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Samples per curve segment for measuring its length; ample for the short paths of the table.
constexpr int kSamplesPerSegment = 24;

float Distance(const PathPoint& a, const PathPoint& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

PathPoint Lerp(const PathPoint& a, const PathPoint& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The point as far beyond b as a lies before it: the mirrored neighbour at a curve's end.
PathPoint Mirror(const PathPoint& a, const PathPoint& b) { return {2 * b.x - a.x, 2 * b.y - a.y, 2 * b.z - a.z}; }

PathPoint CatmullRom(const PathPoint& p0, const PathPoint& p1, const PathPoint& p2, const PathPoint& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

TweenPath::TweenPath(std::vector<PathPoint> pathPoints, PathType pathType) : points(std::move(pathPoints)), type(pathType) {
    // With fewer than two points the tables stay empty, and At answers without calling Curve,
    // which needs at least one segment.
    if (points.size() < 2) return;
    const int segments = static_cast<int>(points.size()) - 1;
    const int samples = type == PathType::Linear ? 1 : kSamplesPerSegment;
    params.push_back(0);
    lengths.push_back(0);
    PathPoint previous = points.front();
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= samples; ++i) {
            const float u = static_cast<float>(s) + static_cast<float>(i) / static_cast<float>(samples);
            const PathPoint here = Curve(u);
            params.push_back(u);
            lengths.push_back(lengths.back() + Distance(previous, here));
            previous = here;
        }
    }
}

PathPoint TweenPath::Curve(float u) const {
    const int segments = static_cast<int>(points.size()) - 1;
    // The clamp keeps the path's end inside the last segment: with 4 points, u = 3 gives s = 2 and
    // t = 1, where s = 3 would make points[s + 1] read past the list.
    int s = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float t = u - static_cast<float>(s);
    const PathPoint& p1 = points[s];
    const PathPoint& p2 = points[s + 1];
    if (type == PathType::Linear) return Lerp(p1, p2, t);
    // The curve's ends are mirrored, so it leaves the first point towards the second.
    const PathPoint p0 = s > 0 ? points[s - 1] : Mirror(p2, p1);
    const PathPoint p3 = s + 2 <= segments ? points[s + 2] : Mirror(p1, p2);
    return CatmullRom(p0, p1, p2, p3, t);
}

PathPoint TweenPath::At(float t) const {
    if (points.empty()) return {};
    // Written as !(t > 0) so that a NaN share also gives the first point.
    if (points.size() == 1 || !(t > 0)) return points.front();
    if (t >= 1) return points.back();
    const float total = Length();
    if (total <= 0) return points.front();
    const float wanted = t * total;
    const auto it = std::upper_bound(lengths.begin(), lengths.end(), wanted);
    // Keeps both i - 1 and i inside the tables. Linear points at x = 0, 1 and 4 have lengths 0, 1,
    // 4; t = 0.5 wants length 2, so i = 2, k = 1/3, u = 1.33 and x = 2.
    const std::size_t i = std::clamp<std::size_t>(it - lengths.begin(), 1, lengths.size() - 1);
    const float span = lengths[i] - lengths[i - 1];
    const float k = span > 0 ? (wanted - lengths[i - 1]) / span : 0;
    return Curve(params[i - 1] + (params[i] - params[i - 1]) * k);
}

}  // namespace platform
