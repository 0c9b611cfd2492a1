// What showing the hall costs the picture library: the start-up tables (theme, small cards, the current
// language, the current design's faces) and the hall's two pictures. The lobby's animation lasts 1.3 s;
// this should be a small fraction of it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/AppContext.h"
#include "shell/themes/SpriteManger.h"

namespace {

void UseBuiltResources() {
    const char* env = std::getenv("BELOTE_RESOURCES");
    platform::AppContext::Current().SetResourceRoot(env && *env ? env : BELOTE_BENCH_RESOURCES);
}

void BM_TablesForTheHall(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        platform::AppContext::Reset();
        UseBuiltResources();
        themes::SpriteManger::SetChoicesProvider([language] { return themes::SpriteChoices{0, 0, false, language}; });
        state.ResumeTiming();
        themes::SpriteManger::Init();
        benchmark::DoNotOptimize(themes::SpriteManger::GetThemeSprite("BGImage0"));
        benchmark::DoNotOptimize(themes::SpriteManger::GetGameModeSprite("logo_hall"));
    }
}
BENCHMARK(BM_TablesForTheHall)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// A language change on the settings screen reloads one table.
void BM_LanguageChange(benchmark::State& state) {
    platform::AppContext::Reset();
    UseBuiltResources();
    int language = 0;
    themes::SpriteManger::SetChoicesProvider([&language] { return themes::SpriteChoices{0, 0, false, language}; });
    themes::SpriteManger::Init();
    for (auto _ : state) {
        language = (language + 1) % 13;
        themes::SpriteManger::UpdateLanguageSprite();
    }
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMicrosecond);

// The table screen asks for a face every time a card turns up.
void BM_CardFaceLookup(benchmark::State& state) {
    platform::AppContext::Reset();
    UseBuiltResources();
    themes::SpriteManger::Init();
    for (auto _ : state) benchmark::DoNotOptimize(themes::SpriteManger::GetCardFaceSprite("h11"));
}
BENCHMARK(BM_CardFaceLookup);

}  // namespace

BENCHMARK_MAIN();
