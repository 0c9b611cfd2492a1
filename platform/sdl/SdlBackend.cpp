#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/AppFocus.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDevice.h"
#include "platform/engine/SilentAudio.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/PictureFiles.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/time/MainLoop.h"

namespace platform {

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // A failed start destroys the backend here, so the destructor has to cope with any stage Start
    // may have reached.
    if (!backend->Start(options)) return nullptr;
    return backend;
}

bool SdlBackend::Start(const SdlBackendOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // real touches come as touches
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(fmt::format("Cannot start SDL: {}", SDL_GetError()));
        return false;
    }
    sdlStarted = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        LogError(fmt::format("Cannot open a window: {}", SDL_GetError()));
        return false;
    }
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer) {
        LogInfo(fmt::format("No hardware renderer ({}); drawing in software", SDL_GetError()));
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer) {
        LogError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string_view(info.name) == "software";
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    LogInfo(fmt::format("Drawing with the {} renderer", info.name));
    SDL_StopTextInput();  // desktop SDL starts with text input on; only input fields want it

    renderer = std::make_unique<SdlRenderer>(sdlRenderer);
    Engine& engine = Engine::GetInstance();
    translator = std::make_unique<SdlEventTranslator>(engine.GetInput());
    engine.SetRenderer(renderer.get());
    engine.SetDevice(std::make_unique<SdlDevice>(renderer.get()));
    engine.SetMeasurer(std::make_unique<SdlTextMeasurer>());
    if (options.sound) engine.SetAudio(std::make_unique<SdlAudio>());
    engine.GetInput().SetTextInputHook([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    RefreshWindowSize();
    return true;
}

SdlBackend::~SdlBackend() {
    if (Engine::HasInstance()) {
        // The engine outlives us: hand it back its quiet defaults before SDL goes.
        Engine& engine = Engine::GetInstance();
        engine.SetRenderer(nullptr);
        engine.SetDevice(std::make_unique<HeadlessDevice>());
        engine.SetMeasurer(std::make_unique<EstimatingTextMeasurer>());
        engine.SetAudio(std::make_unique<SilentAudio>());
        engine.GetInput().SetTextInputHook(nullptr);
    }
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
    if (sdlStarted) {
        ImageLibrary::QuitIfOpened();
        SDL_Quit();
    }
}

void SdlBackend::RefreshWindowSize() {
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &drawableW, &drawableH);
    SDL_GetWindowSize(window, &windowW, &windowH);
    // Returning here keeps the last good sizes, so no zero size reaches the translator or the
    // screen.
    if (drawableW <= 0 || drawableH <= 0) return;  // minimised
    translator->SetDrawableSize(drawableW, drawableH);
    // Drawable pixels per window unit: a window 800 wide with a drawable of 1600 gives 2. A window
    // size of zero falls back to 1 rather than dividing by it.
    translator->SetPixelRatio(windowW > 0 ? static_cast<float>(drawableW) / windowW : 1,
                              windowH > 0 ? static_cast<float>(drawableH) / windowH : 1);
    CurrentScene().Screen().SetWindowSize(drawableW, drawableH);
}

namespace {

// Input is cancelled before the listeners hear of it, since the release of a held pointer may go
// to another window and never arrive here.
void LoseFocus() {
    Input().QueueCancelAll();
    AppFocusChanged().Invoke(false);
}

}  // namespace

void SdlBackend::HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Input().QueueCancelAll();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            AppFocusChanged().Invoke(true);
            break;
        case SDL_WINDOWEVENT:
            // SDL may send both events for one resize. Handling both is harmless, because the
            // sizes are read afresh rather than taken from the event.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                RefreshWindowSize();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                LoseFocus();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                AppFocusChanged().Invoke(true);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                quit = true;  // the close button ends the game, whatever SDL's quit-on-last-window hint says
            break;
        default:
            break;
    }
}

void SdlBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!translator->Translate(e)) HandleWindowEvent(e);
}

// The caller chooses the frame time, and unlike Run this neither sleeps nor paces.
void SdlBackend::StepFrame(double realSeconds) {
    PumpEvents();
    MainLoop().Step(realSeconds);
}

long long SdlBackend::Run(long long maxFrames) {
#ifdef __EMSCRIPTEN__
    return RunInBrowser(maxFrames);  // a waiting loop here would freeze the page
#endif
    long long frames = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    constexpr double FrameSeconds = 1.0 / 60;
    const double displayFrame = DisplayFrameSeconds();
    while (!quit && !Device().QuitRequested()) {
        if (maxFrames > 0 && frames >= maxFrames) break;
        // Nothing runs on time: sleep until the player does something (no frames, no CPU), or, while
        // a condition is watched, until it is time to look at it again.
        if (maxFrames == 0 && (inBackground || !MainLoop().NeedsNextFrame())) {
            SDL_Event e;
            const bool watching = !inBackground && MainLoop().IsWatching();
            const bool woken = watching ? SDL_WaitEventTimeout(&e, WatchMilliseconds) == 1 : SDL_WaitEvent(&e) == 1;
            if (woken && !translator->Translate(e)) HandleWindowEvent(e);
            if (quit) break;
            if (woken) MainLoop().RequestFrame();
            // Nothing was waiting on time while we slept: the sleep is not a frame's worth of motion.
            last = SDL_GetPerformanceCounter();
            if (inBackground) continue;  // drawing while put away is not allowed on phones
        }
        PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = std::min(MaxFrameSeconds, static_cast<double>(now - last) / frequency);
        last = now;
        // Frames made back to back (the --frames runs) advance by whole display frames.
        MainLoop().Step(maxFrames > 0 ? FrameSeconds : std::max(elapsed, 1e-4));
        if (++frames == 1) SetWindowIcon();  // not worth delaying the first screen for
        if (maxFrames == 0) {
            // Without vsync, or with one that did not wait (a virtual display, some drivers), the loop
            // would spin through frames nobody sees: it waits out the rest of the display's frame itself.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < (vsync ? displayFrame / 2 : displayFrame))
                SDL_Delay(static_cast<Uint32>((displayFrame - spent) * 1000));
        }
    }
    return frames;
}

double SdlBackend::DisplayFrameSeconds() const {
    SDL_DisplayMode mode{};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30 &&
        mode.refresh_rate <= 500)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;  // the system does not say
}

void SdlBackend::SetWindowIcon() {
    const auto file = Resources().Find(AppIconPicture);
    SDL_Surface* icon = file ? LoadPictureForTexture(file->string()) : nullptr;
    if (!icon) {
        LogWarning(fmt::format("The window keeps the system's icon: \"{}\" cannot be read", AppIconPicture));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool SdlBackend::SaveScreen(const std::filesystem::path& file) {
    return renderer->SaveScreen(file);
}

}  // namespace platform
