/*
 * Runs particle emitters through real frames and compares the particles, their look and the draw
 * list with values worked out by hand. One emitter comes from a template and fires a single burst;
 * the other is set up in code and emits steadily. Fixing the minimum and maximum to the same value
 * takes chance out of the results.
 */
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

class Particles : public testing_support::HeadlessApp {};

TEST_F(Particles, ABurstFliesFallsFadesAndEndsWithoutTouchingTheGamesRandomNumbers) {
    // Draws from a temporary source built from the game's, so looking at the next number does not
    // use it up. The same look at the end must give the same value, which shows that the effect
    // took its chance from elsewhere.
    const std::uint64_t before = RandomSource(GameRandom()).NextU64();
    Element* win = TemplateLoader::InstantiateText(
        R"({"name": "WinConfetti", "components": [ {"type": "ParticleEmitter", "burst": 40, "lifetime": [1, 1],
            "speed": [400, 400], "angle": 90, "spread": 0, "gravity": [0, -800], "size": [20, 20], "endSize": 0.5,
            "startColor": "#FFD54FFF", "endColor": "#FFD54F00"} ]})",
        "UI/Confetti", CurrentScene().UICanvasRoot());
    ASSERT_NE(win, nullptr);
    auto* emitter = win->GetComponent<ParticleEmitter>();
    emitter->Play();
    EXPECT_EQ(emitter->Particles().size(), 40u);
    backend->StepFrames(30);  // half a second: up 400 * 0.5 - 800 * 0.5^2 / 2 = 100
    ASSERT_FALSE(emitter->Particles().empty());
    const Particle& p = emitter->Particles().front();
    // The tolerance leaves room for motion added up frame by frame, which can be some 3 units off
    // the exact curve at this speed.
    EXPECT_NEAR(p.position.y, 100, 8);
    // Halfway through life the size factor is halfway from 1 to 0.5, so 20 * 0.75 = 15; the alpha
    // is likewise halfway from full to none.
    EXPECT_NEAR(emitter->SizeOf(p), 15, 0.5);
    EXPECT_NEAR(emitter->ColorOf(p).a, 0.5f, 0.02f);
    EXPECT_EQ(backend->LastDrawList().commands.size(), 40u);
    EXPECT_TRUE(MainLoop().IsBusy());  // a running effect keeps the frames coming

    // Seventy frames in all, about 1.17 s, are past the lifetime of 1 s, so the particles and
    // their draw commands must be gone.
    backend->StepFrames(40);
    EXPECT_FALSE(emitter->IsAlive());
    EXPECT_TRUE(backend->LastDrawList().commands.empty());
    EXPECT_EQ(RandomSource(GameRandom()).NextU64(), before);
}

TEST_F(Particles, ASteadyRateStaysWithinItsLimit) {
    auto* emitter = CurrentScene().UICanvasRoot().CreateChild("Sparks")->AddComponent<ParticleEmitter>();
    ParticleSettings& s = emitter->Settings();
    s.burst = 0;
    s.rate = 600;
    s.looping = true;
    s.maxParticles = 50;
    // Far longer than the test runs, so no particle dies and makes room for another while the
    // limit is checked.
    s.lifetimeMin = s.lifetimeMax = 10;
    emitter->Play();
    backend->StepFrames(6);  // 0.1 s: 60 due, 50 allowed
    EXPECT_EQ(emitter->Particles().size(), 50u);
    // With 10 s lifetimes the particles would live on; passing true removes them at once.
    emitter->Stop(true);
    EXPECT_FALSE(emitter->IsAlive());
}

}  // namespace
