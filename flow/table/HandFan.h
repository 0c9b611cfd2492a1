#pragma once
// Where each card of a hand sits on its arc, relative to the seat's hand area: the human's wide,
// flat fan at the bottom and the computer seats' tight fans of backs.
#include "platform/engine/Vec3.h"

namespace flow {

struct FanSlot {
    platform::Vec3 position;
    float rotation = 0;  // degrees
};

// Position `index` (0 leftmost for the human) of a hand of `count` cards at `seat`.
FanSlot HandFanSlot(int seat, int count, int index);

}  // namespace flow
