#pragma once
// The desktop (and later Android) backend: one window with the hardware renderer when there is one
// and the software renderer otherwise, SDL2_mixer sound and SDL device services, all handed to the
// engine. Its loop sleeps in SDL_WaitEvent while the game has nothing running on time, and otherwise
// steps the main loop at the display rate.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/FrameLoop.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

struct SdlBackendOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Belote & Coinche";
    bool sound = true;
    bool hidden = false;
};

class SdlBackend {
public:
    // Nothing (and a log line) when SDL or the window cannot start.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Runs until the window closes or the game quits; with maxFrames > 0, for that many frames.
    // Answers the frames run.
    long long Run(long long maxFrames = 0);
    // Translates the waiting SDL events and steps one frame (tests drive the backend this way).
    void StepFrame(double realSeconds);
    bool SaveScreen(const std::filesystem::path& file);
    bool QuitRequested() const { return quit; }
    bool SoftwareRenderer() const { return software; }

    // A frame step never jumps further than this, however long the loop slept or stalled.
    static constexpr double MaxFrameSeconds = 0.1;
    static constexpr Uint32 WatchMilliseconds = static_cast<Uint32>(FrameLoop::WatchSeconds * 1000);
    // The window's and taskbar's icon, set once the first frame is on screen.
    static constexpr const char* AppIconPicture = "Art/Interface/AppIcon";

private:
    SdlBackend() = default;
    bool Start(const SdlBackendOptions& options);
    void PumpEvents();
    void HandleWindowEvent(const SDL_Event& event);
    void RefreshWindowSize();
    void SetWindowIcon();
    double DisplayFrameSeconds() const;  // how long the display shows a frame
    // The browser owns the frame loop: it calls BrowserFrame from its animation callback.
    long long RunInBrowser(long long maxFrames);
    void BrowserFrame();

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlEventTranslator> translator;
    bool quit = false;
    bool inBackground = false;  // the phone put the app away: no frames until it comes back
    bool software = false;
    bool vsync = false;
    bool sdlStarted = false;
    unsigned long long browserLastCounter = 0;
    unsigned long long browserLastStep = 0;  // when the browser's last frame was stepped
    long long browserFrames = 0;
    long long browserMaxFrames = 0;
};

}  // namespace platform
