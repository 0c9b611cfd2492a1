/*
 * These tests cover the agreement between the engine and the main loop about when frames are
 * needed and what the end of a frame cleans up. IsBusy is the signal: it has to be true while a
 * component awaits its Start or a control is still moving, and false afterwards. Each backend Step
 * runs one whole frame, including the release of destroyed elements.
 */
#include <gtest/gtest.h>

#include "platform/engine/DestroyedObjects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Switch.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/MainLoop.h"
#include "tests/engine/RecordingComponent.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

class EngineLoop : public testing_support::HeadlessApp {
protected:
    std::vector<std::string> journal;  // outlives the scene, whose destroy hooks write to it
};

// The window loop sleeps whenever the loop is not busy, so anything that still needs frames must say so.
TEST_F(EngineLoop, IdleSceneLetsTheWindowSleepButNewComponentsGetTheirStart) {
    // Works off what the setup left pending, so that a busy loop further down is due to the new
    // component alone.
    backend->Step();
    EXPECT_FALSE(MainLoop().IsBusy());
    CurrentScene().GameCanvasRoot().CreateChild("Fresh")->AddComponent<engine_test::RecordingComponent>("fresh",
                                                                                                        journal);
    EXPECT_TRUE(MainLoop().IsBusy());
    backend->Step();
    // Start is the last entry because this component did not ask for updates, which is also why
    // the loop falls idle again.
    EXPECT_EQ(journal.back(), "fresh.Start");
    EXPECT_FALSE(MainLoop().IsBusy());
}

TEST_F(EngineLoop, ASlidingSwitchKeepsFramesComingUntilItArrives) {
    Element* track = CurrentScene().UICanvasRoot().CreateChild("Sound");
    track->SetSizeDelta({160, 60});
    track->AddComponent<Image>();
    Element* knob = track->CreateChild("Knob");
    knob->SetSizeDelta({60, 60});
    knob->AddComponent<Image>();
    auto* sw = track->AddComponent<Switch>();
    backend->Step();
    // A 60 wide knob in a 160 wide track can move (160 - 60) / 2 = 50 either way; off is the left
    // end.
    EXPECT_FLOAT_EQ(sw->KnobX(), -50);

    bool heard = false;
    sw->OnValueChanged().AddListener([&](bool on) { heard = on; });
    backend->TapElement(*track);
    // Listeners hear the new value at the tap, while the knob still has to slide across.
    EXPECT_TRUE(heard);
    EXPECT_TRUE(MainLoop().IsBusy());
    // Returns false if the loop is still busy at the limit, so a slide that never ends fails here
    // instead of hanging.
    EXPECT_TRUE(backend->StepUntil([&] { return !MainLoop().IsBusy(); }, 1.0));
    EXPECT_FLOAT_EQ(sw->KnobX(), 50);
}

TEST_F(EngineLoop, DestroyedElementsAreFreedAtTheEndOfTheFrame) {
    Element* doomed = CurrentScene().GameCanvasRoot().CreateChild("Doomed");
    const LifeWatch watch = doomed->Watch();
    doomed->Destroy();
    EXPECT_TRUE(Expired(watch));
    // Nothing here calls Flush, so the empty store shows that the frame itself did.
    backend->Step();
    EXPECT_TRUE(DestroyedObjects::GetInstance().Empty());
}

}  // namespace
