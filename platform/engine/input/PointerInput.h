#pragma once
// A raw pointer report as a backend (or a test) feeds it: mouse button or finger, in window pixels
// with the origin at the upper left.
#include "platform/engine/Vec2.h"

namespace platform {

struct PointerInput {
    // Hover: the mouse moved with no button held (enter and exit only).
    enum class Phase { Down, Move, Up, Cancel, Hover };
    Phase phase = Phase::Down;
    int pointerId = 0;  // the mouse is -1; fingers use their own ids
    Vec2 windowPosition;
};

}  // namespace platform
