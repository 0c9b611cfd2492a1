// Deals through the whole app, as `belote --headless --autoplay` plays them: the state machine, the
// table screen, its sequences and panels, the human's seat answered through taps and drags.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

#include "app/GameServices.h"
#include "flow/game/AutoPlayer.h"
#include "flow/game/AutoplayRun.h"
#include "flow/game/GameFSM.h"
#include "platform/core/AppContext.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// Builds one game outside the timed loop, then makes one RunAutoplay call per iteration on that
// same game, so the setup cost stays out of the figures.
void BM_AutoplayDeals(benchmark::State& state) {
    const auto mode = static_cast<platform::GameMode>(state.range(0));
    // Keeps spdlog messages below warning level out of the timed loop.
    spdlog::set_level(spdlog::level::warn);
    platform::AppContext::Reset();
    const char* resources = std::getenv("BELOTE_RESOURCES");
    // An unset or empty variable falls back to the path compiled in.
    platform::AppContext::Current().SetResourceRoot(resources && *resources ? resources : BELOTE_BENCH_RESOURCES);
    {
        // The backend and the first-player store live only in this block, so both are gone before
        // the Reset at the end.
        platform::HeadlessBackend backend(1280, 720);
        app::ConnectGameServices({std::string("en"), false});
        platform::MemoryPreferenceStore firstPlayer;
        auto* game = platform::CurrentScene().SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
        // A fixed seed keeps the deals comparable between runs.
        game->SetDealSeed(99);
        game->SetFirstPlayerStore(&firstPlayer);
        platform::CurrentScene().SystemRoot().CreateChild("AutoPlayer")->AddComponent<flow::AutoPlayer>();
        game->PlayLoneDeals(mode);
        for (auto _ : state) {
            const flow::AutoplayResult run = flow::RunAutoplay(backend, *game, 1);
            if (run.stuck) state.SkipWithError(("stuck in " + run.stuckIn).c_str());
        }
        // Each iteration counts as one item, so the reported items per second are deals per
        // second.
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
        state.SetLabel(mode == platform::GameMode::Belote ? "Belote deals at the table" : "Coinche deals at the table");
    }
    platform::AppContext::Reset();
}
// Each Arg is a game mode's number, which state.range(0) casts back.
BENCHMARK(BM_AutoplayDeals)
    ->Arg(static_cast<int>(platform::GameMode::Belote))
    ->Arg(static_cast<int>(platform::GameMode::Coinche))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
