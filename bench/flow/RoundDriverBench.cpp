// Deals through the round driver with the computer at all four seats, no record kept: the speed of
// `belote --simulate`.
#include <benchmark/benchmark.h>

#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/RandomSource.h"

namespace {

void BM_DriverDeals(benchmark::State& state) {
    const auto mode = static_cast<platform::GameMode>(state.range(0));
    platform::AppContext::Reset();
    platform::SetConsoleLogging(false);  // the auction's progress lines are not the figure
    platform::RandomSource random(99);
    platform::MemoryPreferenceStore preferences;
    flow::GameDriver game(flow::GameSetup{mode, 1 << 30, false}, random, preferences, nullptr);
    game.StartGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.PlayDealWithComputer());
        game.NextDeal();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetLabel(mode == platform::GameMode::Belote ? "Belote deals" : "Coinche deals");
    platform::AppContext::Reset();
}
BENCHMARK(BM_DriverDeals)
    ->Arg(static_cast<int>(platform::GameMode::Belote))
    ->Arg(static_cast<int>(platform::GameMode::Coinche));

}  // namespace

BENCHMARK_MAIN();
