#include "app/App.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/AdClientSetup.h"
#include "app/GameEndings.h"
#include "app/GameProgress.h"
#include "app/GameServices.h"
#include "app/ScreenOpener.h"
#include "app/Simulation.h"
#include "app/StartScreens.h"
#include "app/TextSampleScreen.h"
#include "app/gallery/Gallery.h"
#include "flow/game/AutoPlayer.h"
#include "flow/game/AutoplayRun.h"
#include "flow/game/GameFSM.h"
#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PendingSaves.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/LargeBuffers.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "platform/sdl/SdlPicturePrefetch.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "rules/GameController.h"
#include "shell/screens/HallModule.h"
#include "shell/screens/LobbyModule.h"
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
    simulation.seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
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
    platform::UseHugePagesForLargeBuffers();  // before SDL's first allocation
    if (auto exitCode = ParseAppOptions(argc, argv, options)) return *exitCode;
    SetUpContext();
    if (options.gallery || options.simulate || options.games) {
        UsePreferences();
        if (options.gallery) return RunGallery(options.gallery->string());
        return RunSimulation(SimulationOptionsOf(options));
    }
    if (!FirstScreenIsThere()) return 1;
    // The last launch's first pictures decode on other cores while the window opens.
    if (!options.headless) platform::picture_prefetch::Start();
    const bool started = StartBackend();
    UsePreferences();
    if (!started) return 1;
    ConnectGameServices({options.language, options.analyticsFile});
    StartAdClient(options.ads ? AdServiceKindNamed(*options.ads).value_or(AdServiceKind::Off) : ConfiguredAdService());
    if (!ShowFirstScreen()) return 1;
    const int exitCode = options.autoplay && headless ? RunAutoplay() : RunFrames();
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

    seed =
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
#ifdef __EMSCRIPTEN__
    // No threads in the browser: a future of a worker would never be ready.
    platform::AppContext::Current().SetPreferences(platform::SqlitePreferenceStore::Open(database));
#else
    // Nothing reads a preference before the window is open, so its files open meanwhile.
    try {
        openingPreferences = std::async(std::launch::async, [database]() -> std::unique_ptr<platform::PreferenceStore> {
            return platform::SqlitePreferenceStore::Open(database);
        });
    } catch (const std::system_error&) {
        platform::AppContext::Current().SetPreferences(platform::SqlitePreferenceStore::Open(database));
    }
#endif
}

void App::UsePreferences() {
    if (openingPreferences.valid()) platform::AppContext::Current().SetPreferences(openingPreferences.get());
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
    const std::string path = ui::AssetManager::GetInstance().GetAssetPathByName(shell::LobbyModule::ModuleName);
    if (!path.empty() && platform::Resources().Find(path)) return true;
    platform::LogError(
        fmt::format("The first screen \"{}\" is not in the resources folder {}; start the game with "
                    "--resources pointing at the game's resources",
                    shell::LobbyModule::ModuleName, platform::Resources().Root().string()));
    return false;
}

bool App::ShowFirstScreen() {
    if (options.textSample) {
        platform::Element* sample = platform::TemplateLoader::GetInstance().Instantiate(
            TextSampleScreen::TemplatePath, platform::CurrentScene().GameCanvasRoot());
        if (sample) sample->AddComponent<TextSampleScreen>();
        return sample != nullptr;
    }
    // The game's state machine opens the lobby as it starts.
    StartGameFlow();
    if (!ui::UIManager::GetInstance().FindModule(shell::LobbyModule::ModuleName)) {
        platform::LogError(
            fmt::format("The first screen \"{}\" cannot be made from the resources folder {}; start "
                        "the game with --resources pointing at the game's resources",
                        shell::LobbyModule::ModuleName, platform::Resources().Root().string()));
        return false;
    }
    return true;
}

void App::StartGameFlow() {
    platform::Scene& scene = platform::CurrentScene();
    auto* game = scene.SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
    // The deals draw from their own stream, so what is drawn on screen never changes them.
    game->SetDealSeed(seed);
    if (options.trace) {
        auto file = std::make_shared<std::ofstream>(*options.trace, std::ios::app);
        if (!*file)
            platform::LogError("Cannot write the deal record " + options.trace->string());
        else
            game->SetRecording([file](const std::string& line) { *file << line << '\n' << std::flush; });
    }
    // The computer's deals at the player's seat (--autoplay) are not the player's: no statistics.
    if (!options.autoplay) ConnectProgress(*game);
    ConnectGameEndings(*game, !options.autoplay);
    ConnectStartScreens(*game, !options.autoplay);
    if (options.openScreen) {
        shell::HallModule::offerWelcome = false;  // the asked-for screen comes instead
        scene.SystemRoot().CreateChild("ScreenOpener")->AddComponent<ScreenOpener>(*options.openScreen);
    }
    if (options.autoplay) {
        // Whole games, deal after deal, game over and replay; the first player drawn from the deals'
        // own stream, as --simulate draws it.
        autoplayFirstPlayer = std::make_unique<platform::MemoryPreferenceStore>();
        // The computer's deals at the player's seat are not the player's: no statistics.
        rules::GameController::GetInstance().SetStatsRecorder(nullptr);
        game->SetFirstPlayerStore(autoplayFirstPlayer.get());
        scene.SystemRoot().CreateChild("AutoPlayer")->AddComponent<flow::AutoPlayer>();
        game->PlayFromTitle(options.mode);
    }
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

int App::RunAutoplay() {
    flow::GameFSM* game = flow::GameFSM::instance;
    if (!game) return 1;
    // The turns' progress lines would drown the summary.
    spdlog::set_level(spdlog::level::warn);
    // The same summary as --simulate, so the two can be compared deal for deal.
    SimulationSummary summary;
    const flow::AutoplayResult run = flow::RunAutoplay(*headless, *game, *options.autoplay, [&summary, game] {
        CountDeal(game->Driver()->SummaryOfSettledDeal(), summary);
    });
    summary.seconds = run.seconds;
    summary.games = run.games;
    PrintSummary(summary, std::cout);
    std::printf("%lld frames\n", run.frames);
    if (run.stuck) {
        platform::LogError(fmt::format("autoplay: stuck in \"{}\" after {} deals", run.stuckIn, run.deals));
        return 1;
    }
    headless->Step();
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
