#pragma once
// Wires the layers for one run: the app context (resources, data folder, preferences, random seed),
// a backend (a window, or none), the first screen, and the frames.
#include <cstdint>
#include <future>
#include <memory>

#include "app/AppOptions.h"

namespace platform {
class HeadlessBackend;
class MemoryPreferenceStore;
class PreferenceStore;
class SdlBackend;
}  // namespace platform

namespace flow {
class GameFSM;
}

namespace app {

class App {
public:
    App();
    ~App();
    int Run(int argc, char** argv);

private:
    void SetUpContext();
    void SetUpDataFolder();
    // The preference database, opened on a worker while the window opens, taken into the app context.
    void UsePreferences();
    bool StartBackend();
    // The screens of the game are made here; the lobby replaces the title screen when it lands.
    bool FirstScreenIsThere() const;
    bool ShowFirstScreen();
    // The game's state machine under the title screen, with --trace and --autoplay.
    void StartGameFlow();
    int RunFrames();
    // --headless --autoplay N: the deals as fast as the frames go, then a summary.
    int RunAutoplay();
    void SavePending();
    bool SaveScreenshot();

    AppOptions options;
    std::uint64_t seed = 0;
    std::future<std::unique_ptr<platform::PreferenceStore>> openingPreferences;
    std::unique_ptr<platform::MemoryPreferenceStore> autoplayFirstPlayer;
    std::unique_ptr<platform::HeadlessBackend> headless;
    std::unique_ptr<platform::SdlBackend> window;
};

}  // namespace app
