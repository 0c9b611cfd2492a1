// What a frame costs without a GPU: SDL's software renderer drawing into a 1280 x 720 window (dummy
// video driver, one core). The table mid-deal stands for the busiest screen: the cloth, 32 cards (the
// human's eight faces up, the others' backs, six of them flying to their seats with a turn), a dozen
// texts. The idle title screen is the first screen a player sees. The bare frame (clear, one window-
// sized picture, present) is the floor any SDL program pays; 16.7 ms is the budget of 60 frames a second.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/ScreenModules.h"
#include "shell/screens/HallModule.h"
#include "bench/support/AllocationCounter.h"
#include "platform/core/AppContext.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/ui/UIManager.h"

namespace {

using namespace platform;

// Shared by the game's window and the bare SDL one, so that all the benchmarks fill the same
// number of pixels.
constexpr int WindowWidth = 1280, WindowHeight = 720;

// The two dummy drivers give way to values already in the environment (overwrite 0), while the
// software renderer is forced (overwrite 1). SDL reads these variables when it starts, so this
// must run before the window is opened. The resource root goes to the current AppContext, which is
// why the game scenes reset the context first.
void UseSoftwareWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const char* env = std::getenv("BELOTE_RESOURCES");
    AppContext::Current().SetResourceRoot(env && *env ? env : BELOTE_BENCH_RESOURCES);
}

// Gives null when the backend cannot be made, so callers check the result before using it.
std::unique_ptr<SdlBackend> OpenWindow() {
    SdlBackendOptions options;
    options.width = WindowWidth;
    options.height = WindowHeight;
    options.sound = false;
    options.hidden = true;
    return SdlBackend::Create(options);
}

Element* Card(Element& parent, const std::string& name, const std::string& picture, Vec2 at, float degrees) {
    Element* card = parent.CreateChild(name);
    card->SetSizeDelta({150, 233});
    card->SetAnchoredPosition(at);
    card->SetRotation(degrees);
    card->AddComponent<Image>()->SetSprite({picture, {}});
    return card;
}

// The box height follows the font size, leaving room around one line: size 34 gives 54.4.
Element* Label(Element& parent, const std::string& name, const std::string& text, Vec2 at, float size) {
    Element* label = parent.CreateChild(name);
    label->SetSizeDelta({520, size * 1.6f});
    label->SetAnchoredPosition(at);
    auto* t = label->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(Color::FromBytes(0xF8, 0xF1, 0xDC));
    return label;
}

// The table in the middle of a deal.
void BuildTable(Element& layer) {
    Element* felt = layer.CreateChild("TableBackground");
    felt->Stretch();
    felt->AddComponent<Image>()->SetSprite({"Art/Themes/BGImage0", {}});
    static const char suits[] = "shcd";
    int index = 0;
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < 8; ++i, ++index) {
            // Centres the eight cards on zero: i = 0 gives -245, i = 7 gives 245, in steps of 70.
            const float offset = (i - 3.5f) * 70;
            // Seat 0 gets eight different pictures, from s7, h8, c9 and d10 up to d14, so each
            // needs its own image. The other 24 cards share one back.
            const std::string picture = seat == 0 ? fmt::format("Art/Cards/Normal/{}{}", suits[i % 4], 7 + i)
                                                  : std::string("Art/Cards/Back_Normal");
            const std::string name = fmt::format("Player{}HandCard{}#", seat, i);
            Element* card = nullptr;
            switch (seat) {
                case 0:
                    // The tilt grows with the distance from the middle, which fans the hand: -245
                    // gives 6.125 degrees and 245 gives -6.125.
                    card = Card(layer, name, picture, {offset, -400}, -offset / 40);
                    break;
                case 1:
                    // The other seats keep their cards closer together, 42 apart instead of 70, so
                    // this column runs from -147 to 147.
                    card = Card(layer, name, picture, {820, offset * 0.6f}, 90);
                    break;
                case 2:
                    card = Card(layer, name, picture, {offset * 0.6f, 420}, 180);
                    break;
                default:
                    card = Card(layer, name, picture, {-820, offset * 0.6f}, -90);
                    break;
            }
            // The last cards of the deal are still on their way, turning as they go.
            if (i >= 6 && seat < 3) {
                // The seat's place has to be read before the card is moved to the centre, because
                // it is where the flight ends.
                const Vec2 target = card->AnchoredPosition();
                card->SetAnchoredPosition({0, 0});
                // Endless loops keep the six cards moving however many frames the benchmark asks
                // for. One flight of 0.6 s lasts 36 frames of 1/60 s.
                AnchoredMoveTo(*card, target, 0.6).SetLoops(-1, LoopType::Restart);
                // A whole turn ends at the angle it began with, so the restart shows no jump in
                // rotation.
                RotateTo(*card, card->Rotation() + 360, 0.6).SetLoops(-1, LoopType::Restart);
            }
        }
    }
    Label(layer, "Player0Name#", "Vous", {0, -220}, 34);
    Label(layer, "Player1Name#", "Léa", {700, 260}, 34);
    Label(layer, "Player2Name#", "Antoine", {0, 250}, 34);
    Label(layer, "Player3Name#", "Сергей", {-700, 260}, 34);
    Label(layer, "UsScore#", "Nous : 82", {-700, 480}, 40);
    Label(layer, "ThemScore#", "Eux : 64", {700, 480}, 40);
    Label(layer, "Contract#", "Contrat : 110 ♥", {-700, 420}, 32);
    Label(layer, "Round#", "Donne 7", {700, 420}, 32);
    Label(layer, "Announce#", "Belote et rebelote !", {0, 120}, 48);
    Label(layer, "Status#", "À vous de jouer", {0, -120}, 38);
    Label(layer, "MenuLabel#", "Menu", {-820, -480}, 30);
    Label(layer, "HintLabel#", "Conseil", {820, -480}, 30);
}

// BELOTE_BENCH_PICTURES=folder saves what each scene draws there, to look at.
void StepAndReport(benchmark::State& state, SdlBackend& backend, const char* scene) {
    // The warm-up keeps the cost of first-time loading out of the measured frames.
    for (int i = 0; i < 10; ++i) backend.StepFrame(1.0 / 60);  // every picture and text made once
    // Saved before the allocation count is taken and the timed loop starts, so writing the PNG
    // changes neither figure.
    if (const char* folder = std::getenv("BELOTE_BENCH_PICTURES"))
        backend.SaveScreen(std::filesystem::path(folder) / (std::string(scene) + ".png"));
    // The counter is a running total, so only its growth across the loop is divided by the number
    // of frames.
    const std::uint64_t before = bench_support::AllocationCount();
    // Each step advances the game by a fixed 1/60 s whatever the frame really took, so the
    // animation passes through the same moments on slow and fast machines.
    for (auto _ : state) backend.StepFrame(1.0 / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(bench_support::AllocationCount() - before) / static_cast<double>(state.iterations());
    // kIsRate divides the frame count by the measured time, which is wall time here because the
    // benchmarks are registered with UseRealTime.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Describes the last frame only, as a check on how much the scene really draws.
    state.counters["drawn"] = static_cast<double>(Engine::GetInstance().LastDrawList().commands.size());
}

void BM_TableMidDeal(benchmark::State& state) {
    AppContext::Reset();
    UseSoftwareWindow();
    {
        // The inner block destroys the backend before the closing Reset, so the window goes while
        // the context it ran in still exists.
        auto backend = OpenWindow();
        // A window with another kind of renderer is refused as well, since its times would not be
        // comparable with the bare software frame.
        if (!backend || !backend->SoftwareRenderer()) {
            state.SkipWithError("no software SDL window");
            return;
        }
        // The scene is built after the backend exists, and its elements belong to the current
        // scene's canvas root.
        BuildTable(CurrentScene().GameCanvasRoot());
        StepAndReport(state, *backend, "TableMidDeal");
    }
    AppContext::Reset();
}
BENCHMARK(BM_TableMidDeal)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HallScreenIdle(benchmark::State& state) {
    AppContext::Reset();
    UseSoftwareWindow();
    {
        auto backend = OpenWindow();
        if (!backend || !backend->SoftwareRenderer()) {
            state.SkipWithError("no software SDL window");
            return;
        }
        // The modules are registered before the hall is asked for by name.
        app::RegisterScreenModules();
        ui::UIManager::GetInstance().LoadModule(shell::HallModule::ModuleName, ui::CanvasType::GameCanvas);
        // No input is sent, so what is timed is the hall drawing itself after the ten warm-up
        // frames.
        StepAndReport(state, *backend, "HallScreenIdle");
    }
    AppContext::Reset();
}
BENCHMARK(BM_HallScreenIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare SDL program's frame in the same window (clear, one window-sized picture, present).
void BM_BareSdlFrame(benchmark::State& state) {
    // Uses SDL directly, without a backend or scene, but with the same driver settings as the
    // game's scenes.
    UseSoftwareWindow();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("SDL cannot start");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, WindowWidth, WindowHeight, SDL_WINDOW_HIDDEN);
    // Each step is tried only if the one before it succeeded, so the single test of texture below
    // covers a failed window, renderer, surface or texture.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, WindowWidth, WindowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = renderer && picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    if (texture) {
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 12, 12, 12, 255);
            SDL_RenderClear(renderer);
            // Null rectangles stretch the whole texture over the whole window; as both are 1280 x
            // 720, nothing is scaled.
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    } else {
        // The message is read before the clean-up calls, which could replace it.
        state.SkipWithError(SDL_GetError());
    }
    // The texture belongs to the renderer and the renderer to the window, so they are released in
    // that order. The tests matter because a failed start arrives here with some of them null.
    if (texture) SDL_DestroyTexture(texture);
    if (picture) SDL_FreeSurface(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
