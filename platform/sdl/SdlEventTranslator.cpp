/*
 * Each SDL event is sorted by type, its position is brought to drawable pixels, and the result is
 * queued on the input system. Two pieces of state carry over between events: whether the left
 * button is down, which tells a drag from a hover, and which fingers are on the glass. An event
 * can be dropped and still answer true, which keeps it from the window loop.
 */
#include "platform/sdl/SdlEventTranslator.h"

namespace platform {

// Ids are not reused while a finger remains: with 0 and 1 down, lifting 0 and touching again gives
// 2. Only after all are lifted does counting restart at 0.
int SdlEventTranslator::FingerId(SDL_FingerID finger) {
    auto it = fingers.find(finger);
    if (it != fingers.end()) return it->second;
    if (fingers.empty()) nextFinger = 0;  // ids stay small and start again once the glass is clear
    const int id = nextFinger++;
    fingers.emplace(finger, id);
    return id;
}

bool SdlEventTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons are swallowed here, so they never change mouseDown.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            const Vec2 p{e.button.x * ratioX, e.button.y * ratioY};
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown) return true;  // a repeated report
            mouseDown = down;
            input.Queue({down ? PointerInput::Phase::Down : PointerInput::Phase::Up, -1, p});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.Queue({mouseDown ? PointerInput::Phase::Move : PointerInput::Phase::Hover,
                         -1,
                         {e.motion.x * ratioX, e.motion.y * ratioY}});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int x = 0, y = 0;
            // The wheel report is placed where SDL last saw the mouse, scaled like the other mouse
            // positions.
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports the opposite sign, so negating it gives both settings one
            // direction.
            const float amount = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            input.QueueWheel({x * ratioX, y * ratioY}, amount);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Phones turn mouse clicks into touches too; the mouse already arrives as itself.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const Vec2 p{e.tfinger.x * drawableW, e.tfinger.y * drawableH};
            const PointerInput::Phase phase = e.type == SDL_FINGERDOWN ? PointerInput::Phase::Down
                                              : e.type == SDL_FINGERUP ? PointerInput::Phase::Up
                                                                       : PointerInput::Phase::Move;
            // A move or lift without a known touch-down is dropped; otherwise FingerId would
            // invent a finger for it.
            if (phase != PointerInput::Phase::Down && !fingers.count(e.tfinger.fingerId)) return true;
            const int id = FingerId(e.tfinger.fingerId);
            // Erased only after its id was looked up, so the Up report carries the same id as the
            // Down.
            if (phase == PointerInput::Phase::Up) fingers.erase(e.tfinger.fingerId);
            input.Queue({phase, id, p});
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                if (!e.key.repeat) input.QueueBackKey();
            } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                // Repeats pass here, unlike for Back and Enter, so holding the key goes on
                // deleting.
                input.QueueEditKey(EditKey::Backspace);
            } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                if (!e.key.repeat) input.QueueEditKey(EditKey::Enter);
            }
            return true;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace platform
