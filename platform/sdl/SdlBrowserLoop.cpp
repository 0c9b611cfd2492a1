// The frame loop in a web page: the browser calls us once per display frame and a loop of our own
// would never give the page back. Built only for the web.
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/time/MainLoop.h"

namespace platform {

long long SdlBackend::RunInBrowser(long long maxFrames) {
    browserMaxFrames = maxFrames;
    browserFrames = 0;
    browserLastCounter = SDL_GetPerformanceCounter();
    // Frames per second 0: the browser's animation callback paces us. The call never returns; the
    // page keeps the program alive between frames.
    emscripten_set_main_loop_arg([](void* self) { static_cast<SdlBackend*>(self)->BrowserFrame(); }, this, 0, 1);
    return browserFrames;
}

void SdlBackend::BrowserFrame() {
    bool anyEvent = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        anyEvent = true;
        if (!translator->Translate(e)) HandleWindowEvent(e);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - browserLastCounter) / SDL_GetPerformanceFrequency();
    browserLastCounter = now;
    if (quit || Device().QuitRequested() || (browserMaxFrames > 0 && browserFrames >= browserMaxFrames)) {
        emscripten_cancel_main_loop();
        return;
    }
    // Nothing on time and nothing done by the player: the page idles without drawing, but for a look at
    // the watched conditions every so often.
    const bool watchDue =
        MainLoop().IsWatching() &&
        static_cast<double>(now - browserLastStep) / SDL_GetPerformanceFrequency() >= FrameLoop::WatchSeconds;
    if (!anyEvent && !MainLoop().NeedsNextFrame() && !watchDue) return;
    browserLastStep = now;
    if (anyEvent) MainLoop().RequestFrame();
    MainLoop().Step(std::clamp(elapsed, 1e-4, MaxFrameSeconds));
    if (++browserFrames == 1)
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
}

}  // namespace platform
#endif
