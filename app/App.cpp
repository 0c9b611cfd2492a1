#include "app/App.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>

#include "app/GameServices.h"
#include "app/Simulation.h"
#include "app/TextSampleScreen.h"
#include "app/TitleModule.h"
#include "app/gallery/Gallery.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/UIManager.h"

namespace app {
namespace {

std::filesystem::path ExecutableFolder() {
    std::filesystem::path folder = ".";
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path folder;
    if (char* pref = SDL_GetPrefPath("Belote", "BeloteCoinche")) {
        folder = pref;
        SDL_free(pref);
    }
    return folder;
}

SimulationOptions SimulationOptionsOf(const AppOptions& options) {
    SimulationOptions simulation;
    simulation.games = options.games.has_value();
    simulation.count = options.games.value_or(options.simulate.value_or(0));
    simulation.mode = options.mode;
    simulation.seed = options.seed.value_or(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    simulation.trace = options.trace;
    return simulation;
}

}  // namespace

App::App() = default;

App::~App() {
    // The window goes before the engine it serves, and both before the app context.
    window.reset();
    headless.reset();
    platform::AppContext::Shutdown();
}

int App::Run(int argc, char** argv) {
    if (auto exitCode = ParseAppOptions(argc, argv, options)) return *exitCode;
    SetUpContext();
    if (options.gallery) return RunGallery(options.gallery->string());
    if (options.simulate || options.games) return RunSimulation(SimulationOptionsOf(options));
    if (!FirstScreenIsThere()) return 1;
    if (!StartBackend()) return 1;
    ConnectGameServices({options.language, options.analyticsFile});
    if (!ShowFirstScreen()) return 1;
    const int exitCode = RunFrames();
    SavePending();
    return exitCode;
}

void App::SavePending() {
    // Saves that failed while playing get one more chance, and preference changes a busy database
    // refused are written now; what still fails is logged and its old file kept.
    platform::PendingSaves::SaveAll();
    platform::Preferences().Flush();
}

void App::SetUpContext() {
    platform::AppContext& context = platform::AppContext::Current();
    const std::filesystem::path resources = options.resources.value_or(ExecutableFolder() / "resources");
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec))
        platform::LogError(fmt::format("Resources folder {} not found; screens will be missing", resources.string()));
    context.SetResourceRoot(resources);

    const std::uint64_t seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    platform::GameRandom().Seed(seed);
    platform::LogInfo(fmt::format("Random seed {}", seed));
    SetUpDataFolder();
}

void App::SetUpDataFolder() {
    const std::filesystem::path folder = options.dataDir.value_or(DefaultDataFolder());
    if (folder.empty()) {
        platform::LogError("No folder for the game's files; progress and settings will not be kept");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        // The context's own temporary folder stays in use, so saving still works for this run.
        platform::LogError(
            fmt::format("Cannot use {} for the game's files; they are kept in a temporary folder "
                        "for this run only, and preferences in memory",
                        folder.string()));
        return;
    }
    platform::AppContext::Current().SetDataFolder(folder);
    platform::RemoveStaleTemporaryFiles(folder);
    const std::filesystem::path database = folder / "prefs.sqlite";
    // A database that cannot be used is logged by the store, which then keeps preferences in memory.
    platform::AppContext::Current().SetPreferences(platform::SqlitePreferenceStore::Open(database));
}

bool App::StartBackend() {
    if (options.headless) {
        headless = std::make_unique<platform::HeadlessBackend>(options.windowWidth, options.windowHeight);
        // Texts break into lines with the window's fonts, so a headless run lays screens out as drawn.
        platform::Engine::GetInstance().SetMeasurer(std::make_unique<platform::SdlTextMeasurer>());
        return true;
    }
    platform::SdlBackendOptions sdl;
    sdl.width = options.windowWidth;
    sdl.height = options.windowHeight;
    window = platform::SdlBackend::Create(sdl);
    if (!window) {
        platform::LogError("The game window cannot open (try --headless for a run without one)");
        return false;
    }
    return true;
}

// Checked before the window opens, so a wrong --resources gives an error, not a blank window.
bool App::FirstScreenIsThere() const {
    const std::string path = ui::AssetManager::GetInstance().GetAssetPathByName(TitleModule::Name);
    if (!path.empty() && platform::Resources().Find(path)) return true;
    platform::LogError(fmt::format("The first screen \"{}\" is not in the resources folder {}; start the game with "
                                   "--resources pointing at the game's resources",
                                   TitleModule::Name, platform::Resources().Root().string()));
    return false;
}

bool App::ShowFirstScreen() {
    if (options.textSample) {
        platform::Element* sample = platform::TemplateLoader::GetInstance().Instantiate(
            TextSampleScreen::TemplatePath, platform::CurrentScene().GameCanvasRoot());
        if (sample) sample->AddComponent<TextSampleScreen>();
        return sample != nullptr;
    }
    auto& modules = ui::UIManager::GetInstance();
    modules.LoadModule(TitleModule::Name, ui::CanvasType::GameCanvas);
    if (!modules.FindModule(TitleModule::Name)) {
        platform::LogError(fmt::format("The first screen \"{}\" cannot be made from the resources folder {}; start "
                                       "the game with --resources pointing at the game's resources",
                                       TitleModule::Name, platform::Resources().Root().string()));
        return false;
    }
    return true;
}

int App::RunFrames() {
    if (headless) {
        const long long frames = options.frames.value_or(1);
        headless->StepFrames(static_cast<int>(std::min<long long>(frames, 1'000'000'000)));
    } else {
        // A picture asked for without a frame count waits for the screen to settle first.
        const long long frames = options.frames.value_or(options.screenshot ? 30 : 0);
        window->Run(frames);
    }
    if (options.screenshot && !SaveScreenshot()) return 1;
    return 0;
}

bool App::SaveScreenshot() {
    const std::filesystem::path& file = *options.screenshot;
    const bool saved =
        window ? window->SaveScreen(file)
               : platform::SaveDrawListPicture(headless->LastDrawList(), platform::CurrentScene().Screen(), file);
    if (saved) platform::LogInfo("Screen saved to " + file.string());
    return saved;
}

}  // namespace app
