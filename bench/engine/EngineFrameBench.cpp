// One headless engine frame of a busy table: a 500-element tree of images and texts (updated, drawn
// into a draw list), 100 running tweens on its elements and 50 sequences waiting on the clock.
#include <benchmark/benchmark.h>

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

// Screens of 7 panels of 7 cards up to 500 elements: an image on each, a label on every panel and a
// button on every card.
std::vector<Element*> BuildTable(Element& layer) {
    std::vector<Element*> elements;
    for (int s = 0; s < 10 && elements.size() < 500; ++s) {
        Element* screen = layer.CreateChild("Screen" + std::to_string(s));
        screen->Stretch();
        screen->AddComponent<Image>();
        elements.push_back(screen);
        for (int p = 0; p < 7 && elements.size() < 500; ++p) {
            Element* panel = screen->CreateChild("Panel" + std::to_string(p));
            panel->SetAnchoredPosition({p * 40.0f - 120, s * 10.0f});
            panel->SetSizeDelta({300, 200});
            panel->SetRotation(p * 3.0f);
            panel->AddComponent<Image>();
            panel->AddComponent<Text>()->SetText("Panel");
            elements.push_back(panel);
            for (int c = 0; c < 7 && elements.size() < 500; ++c) {
                Element* card = panel->CreateChild("Card" + std::to_string(c));
                card->SetAnchoredPosition({c * 20.0f, 0});
                card->SetSizeDelta({120, 180});
                card->AddComponent<Image>()->SetSprite({"Cards/s14", {}});
                card->AddComponent<Button>();
                elements.push_back(card);
            }
        }
    }
    while (elements.size() < 500) {
        Element* extra = layer.CreateChild("Extra");
        extra->AddComponent<Image>();
        elements.push_back(extra);
    }
    return elements;
}

void BM_HeadlessFrame(benchmark::State& state) {
    AppContext::Reset();
    int wakes = 0;
    {
        HeadlessBackend backend;
        std::vector<Element*> elements = BuildTable(CurrentScene().GameCanvasRoot());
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

        for (auto _ : state) backend.Step(1.0 / 60);
        state.counters["elements"] = static_cast<double>(elements.size());
        state.counters["tweens"] = Tweens().ActiveCount();
        state.counters["drawn"] = static_cast<double>(backend.LastDrawList().commands.size());
    }
    AppContext::Reset();
    benchmark::DoNotOptimize(wakes);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
