/*
 * Computes where one card of a hand lies and how far it tilts, by placing the hand evenly along a
 * circular arc chosen by seat.
 */
#include "flow/table/HandFan.h"

#include <cmath>

namespace flow {
namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace

FanSlot HandFanSlot(int seat, int count, int index) {
    const int n = count < 1 ? 1 : count;
    // A single card takes the middle of the arc, which also avoids dividing by zero.
    const double t = n == 1 ? 0.5 : static_cast<double>(index) / (n - 1);
    const double d = seat == 0 ? n : 5.0 * n;
    double centre = 90;  // the angle of the middle of the arc
    double radius = 180;
    double cx = 0, cy = 0, tiltBase = 0;
    switch (seat) {
        case 0:
            centre = 90, radius = 3000, cy = -2850;
            break;
        case 1:
            centre = 360, cx = -200, tiltBase = -90;
            break;
        case 2:
            centre = 270, cy = 200;
            break;
        default:
            centre = 180, cx = 200, tiltBase = 90;
            break;
    }
    // Seat 0 with 5 cards has d = 5: index 0 lies at 95 degrees, x about -261, tilted 5; index 2
    // at x 0, y 150, upright.
    const double a = Lerp(centre + d, centre - d, t) * kDegrees;
    FanSlot slot;
    slot.position = {static_cast<float>(cx + radius * std::cos(a)), static_cast<float>(cy + radius * std::sin(a)), 0};
    slot.rotation = static_cast<float>(tiltBase + Lerp(d, -d, t));
    return slot;
}

}  // namespace flow
