#pragma once
// What a pointer handler is told. Positions are in canvas units (the 1920 x 1080 reference canvas,
// origin lower left, y up); screenPosition is in window pixels, also from the lower left.
#include "platform/engine/Vec2.h"

namespace platform {

class Element;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;                      // where the pointer is now
    Vec2 screenPosition;                // the same point in window pixels
    Vec2 pressPosition;                 // where it went down
    Vec2 delta;                         // movement since the previous event of this pointer
    double pressRealTime = 0;           // real seconds on the game clock when it went down
    double realTime = 0;                // real seconds now
    int fingerCount = 0;                // pointers down on the screen, including ignored extra fingers
    Element* pressedElement = nullptr;  // the element hit when the pointer went down
    Element* hitElement = nullptr;      // the element under the pointer now (may be none)

    double PressDuration() const { return realTime - pressRealTime; }
};

}  // namespace platform
