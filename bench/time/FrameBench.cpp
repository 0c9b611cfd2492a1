// One frame of a busy table: 100 running tweens, 50 waiting sequences and 100 pending delayed calls.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/AppContext.h"
#include "platform/time/DelayManager.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/TweenManager.h"

namespace {

struct Position {
    float x = 0, y = 0, z = 0;
};

// Never finishes. Even indices sleep in long waits and odd ones poll a condition that is never
// true, so 50 of them give 25 of each kind.
platform::Sequence Waiting(int index) {
    for (;;) {
        if (index % 2 == 0) co_await platform::WaitSeconds(1000);
        else co_await platform::WaitUntil([] { return false; });
    }
}

void BM_BusyFrame(benchmark::State& state) {
    platform::AppContext::Reset();
    std::vector<Position> positions(100);
    for (int i = 0; i < 100; ++i) {
        // The tween callbacks keep this pointer, so positions gets its full size up front and must
        // not grow afterwards.
        Position* p = &positions[i];
        platform::Tweens()
            .To([p] { return *p; }, [p](const Position& v) { *p = v; }, {100, 50, 0}, 1)
            .SetEase(platform::EaseType::OutBack)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    for (int i = 0; i < 50; ++i) platform::Sequences().Start(Waiting(i));
    for (int i = 0; i < 100; ++i) platform::DelayManager::GetInstance().DelayCallBack(1e6f, [] {});
    platform::FrameLoop& loop = platform::MainLoop();
    loop.Clock().SetTimeFactor(1.5);
    for (auto _ : state) {
        // A fixed step, not measured time, so each iteration asks the same of the loop on a fast
        // or slow machine.
        loop.Step(1.0 / 60);
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetLabel("ns per frame");
    // Runs while positions, which the tween callbacks point into, still exists.
    platform::AppContext::Reset();
}
BENCHMARK(BM_BusyFrame);

}  // namespace

BENCHMARK_MAIN();
