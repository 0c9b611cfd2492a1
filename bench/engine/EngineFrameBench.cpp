// One headless engine frame of a busy table: a 500-element tree of images and texts (updated, drawn
// into a draw list), 100 running tweens on its elements and 50 sequences waiting on the clock. The
// realistic tree carries the names, picture paths and texts of the game's own screens; the short one
// is the same tree with names that fit in a string's inline buffer, as a reference.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/AppContext.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"

namespace {

using namespace platform;

Sequence WaitForever(int* wakes) {
    for (;;) {
        co_await WaitSeconds(1000);
        ++*wakes;
    }
}

struct Naming {
    std::string (*screen)(int);
    std::string (*panel)(int, int);
    std::string (*card)(int, int);
    std::string (*cardPicture)(int);
    std::string (*label)(int, int);
};

constexpr const char* Suits = "shcd";

const Naming Realistic{
    [](int s) { return fmt::format("GameCanvas_TableModule{}", s); },
    [](int s, int p) { return fmt::format("Player{}HandCardPanel#{}", p % 4, s); },
    [](int p, int c) { return fmt::format("Player{}HandCard{}#", p % 4, c); },
    [](int c) { return fmt::format("Art/Cards/Normal/{}{}.png", Suits[c % 4], 7 + c % 8); },
    [](int s, int p) {
        static const char* texts[] = {
            "Belote et rebelote !", "Нас: 162 — Их: 0",      "Capot annoncé par l'équipe adverse",
            "Choisissez l'atout",   "Partie en 1001 points", "Coinche ! Surcoinche ?",
            "Tour de Mercedes"};
        return fmt::format("{} {}", texts[(s + p) % 7], s);
    },
};

const Naming Short{
    [](int s) { return "Screen" + std::to_string(s); },    [](int, int p) { return "Panel" + std::to_string(p); },
    [](int, int c) { return "Card" + std::to_string(c); }, [](int) { return std::string("Cards/s14"); },
    [](int, int) { return std::string("Panel"); },
};

// Screens of 7 panels of 7 cards up to 500 elements: an image on each, a label on every panel and a
// button on every card.
std::vector<Element*> BuildTable(Element& layer, const Naming& naming) {
    std::vector<Element*> elements;
    for (int s = 0; s < 10 && elements.size() < 500; ++s) {
        Element* screen = layer.CreateChild(naming.screen(s));
        screen->Stretch();
        screen->AddComponent<Image>();
        elements.push_back(screen);
        for (int p = 0; p < 7 && elements.size() < 500; ++p) {
            Element* panel = screen->CreateChild(naming.panel(s, p));
            panel->SetAnchoredPosition({p * 40.0f - 120, s * 10.0f});
            panel->SetSizeDelta({300, 200});
            panel->SetRotation(p * 3.0f);
            panel->AddComponent<Image>();
            panel->AddComponent<Text>()->SetText(naming.label(s, p));
            elements.push_back(panel);
            for (int c = 0; c < 7 && elements.size() < 500; ++c) {
                Element* card = panel->CreateChild(naming.card(p, c));
                card->SetAnchoredPosition({c * 20.0f, 0});
                card->SetSizeDelta({120, 180});
                card->AddComponent<Image>()->SetSprite({naming.cardPicture(s * 7 + c), {}});
                card->AddComponent<Button>();
                elements.push_back(card);
            }
        }
    }
    while (elements.size() < 500) {
        Element* extra = layer.CreateChild(naming.screen(99));
        extra->AddComponent<Image>();
        elements.push_back(extra);
    }
    return elements;
}

void RunFrames(benchmark::State& state, const Naming& naming) {
    AppContext::Reset();
    int wakes = 0;
    {
        HeadlessBackend backend;
        std::vector<Element*> elements = BuildTable(CurrentScene().GameCanvasRoot(), naming);
        for (int i = 0; i < 100; ++i) {
            Element& e = *elements[i * 5];
            // Long yoyo loops keep all 100 running for the whole measurement.
            if (i % 2 == 0)
                AnchoredMoveTo(e, {300, 300}, 5).SetLoops(-1, LoopType::Yoyo);
            else
                RotateTo(e, 180, 5).SetLoops(-1, LoopType::Yoyo);
        }
        for (int i = 0; i < 50; ++i) Sequences().Start(WaitForever(&wakes));
        backend.StepFrames(2);

        const std::uint64_t allocationsBefore = bench_support::AllocationCount();
        for (auto _ : state) backend.Step(1.0 / 60);
        const std::uint64_t allocations = bench_support::AllocationCount() - allocationsBefore;
        state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["elements"] = static_cast<double>(elements.size());
        state.counters["tweens"] = Tweens().ActiveCount();
        state.counters["drawn"] = static_cast<double>(backend.LastDrawList().commands.size());
    }
    AppContext::Reset();
    benchmark::DoNotOptimize(wakes);
}

void BM_HeadlessFrame(benchmark::State& state) {
    RunFrames(state, Realistic);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame_ShortNames(benchmark::State& state) {
    RunFrames(state, Short);
}
BENCHMARK(BM_HeadlessFrame_ShortNames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
