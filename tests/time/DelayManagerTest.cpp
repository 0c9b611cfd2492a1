/*
 * Drives delayed callbacks by stepping the main loop in frames of 0.25 s and noting on which
 * frames they run. A timer gathers scaled frame time and runs once it has strictly more than its
 * delay, then repeats or ends. The tests also cover pausing, cancelling, timers bound to objects'
 * lifetimes, and callbacks that change the set of timers while it is being walked.
 */
#include "platform/time/DelayManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"
#include "tests/support/FreshApp.h"

namespace {

using platform::DelayManager;
using platform::MainLoop;

class DelayManagerTest : public testing_support::FreshApp {
protected:
    static DelayManager& Delays() { return DelayManager::GetInstance(); }
    // Steps frames of 0.25 s and answers the frames (from 1) on which something was noted.
    std::vector<int> FramesWithRuns(int frames) {
        // Frame numbers restart at 1 on each call, but timers and runs carry over. A frame with
        // two runs is listed twice.
        std::vector<int> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = runs;
            MainLoop().Step(0.25);
            for (int i = before; i < runs; ++i) seen.push_back(frame);
        }
        return seen;
    }
    int runs = 0;
};

struct FirstRunCase {
    float delay;
    double timeFactor;
    int expectedFrame;
};

TEST_F(DelayManagerTest, RunsOnTheFirstFrameWithStrictlyMoreThanTheDelay) {
    const FirstRunCase cases[] = {
        {0.5f, 1.0, 3},  // exactly 0.5 s after two frames is not more than 0.5
        {0.5f, 2.0, 2},
        {0.0f, 1.0, 1},
        {1.0f, 1.5, 3},
        {1.0f, 2.5, 2},
    };
    // SetUp does not run between cases, so the context and the counter are reset here, and the
    // factor is set only after the reset. With delay 1.0 and factor 1.5 a frame adds 0.375 s:
    // 0.375, 0.75, 1.125, hence frame 3.
    for (const FirstRunCase& c : cases) {
        platform::AppContext::Reset();
        runs = 0;
        MainLoop().Clock().SetTimeFactor(c.timeFactor);
        Delays().DelayCallBack(c.delay, [this] { ++runs; });
        EXPECT_EQ(FramesWithRuns(10), (std::vector<int>{c.expectedFrame}))
            << "delay " << c.delay << " at factor " << c.timeFactor;
    }
}

TEST_F(DelayManagerTest, NothingRunsWhileTheClockStands) {
    MainLoop().Clock().SetTimeFactor(0);
    Delays().DelayCallBack(0, [this] { ++runs; });
    EXPECT_TRUE(FramesWithRuns(8).empty());
}

// Time beyond the delay counts towards the next round. The first run comes at 0.75 s and leaves
// 0.25 s, so two more frames reach 0.75 s again: frames 3, 5, 7. Starting again from zero would
// give 3, 6, 9.
TEST_F(DelayManagerTest, RepeatCountsRunEveryDelay) {
    Delays().DelayCallBack(0.5f, [this] { ++runs; }, 3);
    EXPECT_EQ(FramesWithRuns(12), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(Delays().PendingCount(), 0);
}

TEST_F(DelayManagerTest, ARepeatCountOfZeroRunsWithoutEnd) {
    const auto id = Delays().DelayCallBack(0.5f, [this] { ++runs; }, 0);
    EXPECT_EQ(FramesWithRuns(10), (std::vector<int>{3, 5, 7, 9}));
    EXPECT_TRUE(Delays().IsPending(id));
    EXPECT_TRUE(Delays().Stop(id));
    EXPECT_TRUE(FramesWithRuns(10).empty());
}

TEST_F(DelayManagerTest, PauseHoldsAllButIgnorePauseTimers) {
    std::vector<std::string> seen;
    Delays().DelayCallBack(0.5f, [&] { seen.push_back("held"); });
    Delays().DelayCallBack(0.5f, [&] { seen.push_back("ignores pause"); }, 1, true);
    MainLoop().Step(0.25);
    Delays().PasueAll();
    Delays().DelayCallBack(0.0f, [&] { seen.push_back("made while paused"); });
    for (int i = 0; i < 8; ++i) MainLoop().Step(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"ignores pause"}));
    Delays().UnPasueAll();
    MainLoop().Step(0.25);  // the held one had 0.25 s already: now 0.5, not more
    EXPECT_EQ(seen, (std::vector<std::string>{"ignores pause", "made while paused"}));
    MainLoop().Step(0.25);
    EXPECT_EQ(seen.back(), "held");
}

// One ended lifetime is enough to drop the timer, though the table still lives. IsPending answers
// false at once, without waiting for a frame.
TEST_F(DelayManagerTest, ATimerBoundToADestroyedObjectIsDroppedWithoutRunning) {
    auto card = std::make_unique<platform::Lifetime>();
    platform::Lifetime table;
    const auto id = Delays().DelayCallBack(0.5f, [this] { ++runs; }, {card->Watch(), table.Watch()});
    MainLoop().Step(0.25);
    card.reset();
    EXPECT_FALSE(Delays().IsPending(id));
    EXPECT_TRUE(FramesWithRuns(8).empty());
    EXPECT_EQ(Delays().PendingCount(), 0);
}

// The third timer ignores pauses and repeats without end, yet StopAll cancels it as well.
TEST_F(DelayManagerTest, StopAllCancelsEveryTimerEvenFromACallback) {
    Delays().DelayCallBack(0.0f, [this] {
        ++runs;
        Delays().StopAll();
    });
    Delays().DelayCallBack(0.0f, [this] { ++runs; });  // later in the same walk: must not run
    Delays().DelayCallBack(2.0f, [this] { ++runs; }, 0, true);
    EXPECT_EQ(FramesWithRuns(20), (std::vector<int>{1}));
    EXPECT_EQ(Delays().PendingCount(), 0);
}

// A timer added during the walk is first looked at on the next frame, even with delay 0. Otherwise
// a callback that keeps adding such timers would never let the frame end.
TEST_F(DelayManagerTest, ACallbackMayAddTimersThatWaitTheirOwnDelay) {
    Delays().DelayCallBack(0.0f, [this] {
        ++runs;
        Delays().DelayCallBack(0.0f, [this] { ++runs; });
    });
    EXPECT_EQ(FramesWithRuns(3), (std::vector<int>{1, 2}));
}

// TimerCount includes spent timers kept for reuse, so it stays at 1. The reused timer gets a new
// id, which is what makes the old one harmless.
TEST_F(DelayManagerTest, IdleTimersAreReusedAndOldIdsStayHarmless) {
    const auto first = Delays().DelayCallBack(0.0f, [this] { ++runs; });
    MainLoop().Step(0.25);
    const auto second = Delays().DelayCallBack(0.0f, [this] { ++runs; });
    EXPECT_EQ(Delays().TimerCount(), 1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(Delays().Stop(first));  // the spent id does not cancel the reused timer
    MainLoop().Step(0.25);
    EXPECT_EQ(runs, 2);
}

// The callback's captures must go at Stop, not when the timer is next reused, or they would live
// on for an unknown time.
TEST_F(DelayManagerTest, StoppingATimerFreesWhatItsCallbackHeld) {
    auto held = std::make_shared<int>(7);
    const auto id = Delays().DelayCallBack(1.0f, [held] {});
    EXPECT_EQ(held.use_count(), 2);
    Delays().Stop(id);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(DelayManagerTest, ATimerMayStopItselfAndAnExceptionStaysInside) {
    platform::LogCapture capture;
    platform::DelayId self = 0;
    // The callback captures self by reference because the id is known only after DelayCallBack
    // returns; it is set before the first frame runs.
    self = Delays().DelayCallBack(0.0f, [&] {
        ++runs;
        Delays().Stop(self);
    }, 0);
    Delays().DelayCallBack(0.0f, [] { throw std::runtime_error("no seat"); });
    EXPECT_EQ(FramesWithRuns(4), (std::vector<int>{1}));
    EXPECT_EQ(capture.CountContaining(platform::LogLevel::Error, "no seat"), 1);
}

// A missing callback makes no timer and gives id 0, while a negative delay still makes one that
// runs on the first frame. Each logs one warning.
TEST_F(DelayManagerTest, BadInputIsLoggedAndMadeSane) {
    platform::LogCapture capture;
    EXPECT_EQ(Delays().DelayCallBack(1.0f, nullptr), 0u);
    Delays().DelayCallBack(-2.0f, [this] { ++runs; });
    EXPECT_EQ(capture.CountAt(platform::LogLevel::Warning), 2);
    EXPECT_EQ(FramesWithRuns(2), (std::vector<int>{1}));
}

// A paused timer cannot advance, so it must not keep the loop busy.
TEST_F(DelayManagerTest, BusyOnlyWhileATimerCanAdvance) {
    EXPECT_FALSE(MainLoop().IsBusy());
    Delays().DelayCallBack(1.0f, [] {});
    EXPECT_TRUE(MainLoop().IsBusy());
    Delays().PasueAll();
    EXPECT_FALSE(MainLoop().IsBusy());
}

}  // namespace
