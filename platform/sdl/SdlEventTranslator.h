#pragma once
// Turns SDL's mouse, touch, wheel, key and text events into the engine's input reports. The mouse is
// pointer -1 (its touch-emulated copies are dropped, the real touches arrive on their own, and touches
// SDL makes from mouse clicks are dropped too); fingers get small ids of their own; Escape and the
// Android back button are the back key.
#include <SDL.h>

#include <map>

#include "platform/engine/input/InputSystem.h"

namespace platform {

class SdlEventTranslator {
public:
    explicit SdlEventTranslator(InputSystem& input) : input(input) {}

    // Window coordinates to drawable pixels (differ on high-density screens).
    void SetPixelRatio(float x, float y) {
        ratioX = x;
        ratioY = y;
    }
    // Drawable size in pixels, for touch positions (reported as fractions of the window).
    void SetDrawableSize(int w, int h) {
        drawableW = w;
        drawableH = h;
    }

    // Answers whether the event was input (others are left to the window loop).
    bool Translate(const SDL_Event& event);

private:
    int FingerId(SDL_FingerID finger);

    InputSystem& input;
    float ratioX = 1, ratioY = 1;
    int drawableW = 1, drawableH = 1;
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 0;
};

}  // namespace platform
