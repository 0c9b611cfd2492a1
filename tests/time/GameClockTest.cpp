/*
 * Feeds clocks by hand and checks their two running sums: real time takes each step as it is, game
 * time takes it times the factor set at that moment. A negative factor counts as 0, and changing
 * the factor leaves the sums reached so far alone.
 */
#include "platform/time/GameClock.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    const char* name;
    double timeFactor;
    double gameSecondsAfterOneRealSecond;
};

TEST(GameClockTest, GameTimeIsRealTimeTimesTheFactor) {
    const ClockCase cases[] = {
        {"before the settings apply", 1.0, 1.0},
        {"normal speed", 1.5, 1.5},
        {"quick game", 2.5, 2.5},
        {"paused by the in-game menu", 0.0, 0.0},
        {"a negative factor stops the clock", -1.0, 0.0},
    };
    for (const ClockCase& c : cases) {
        platform::GameClock clock;
        clock.SetTimeFactor(c.timeFactor);
        for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60);
        EXPECT_NEAR(clock.GameTime(), c.gameSecondsAfterOneRealSecond, 1e-9) << c.name;
        EXPECT_NEAR(clock.RealTime(), 1.0, 1e-9) << c.name;
        // GameDelta covers the last Advance alone: at factor 2.5 it is 2.5 / 60, not the 2.5
        // summed over the loop.
        EXPECT_NEAR(clock.GameDelta(), c.gameSecondsAfterOneRealSecond / 60, 1e-12) << c.name;
    }
}

TEST(GameClockTest, PausingKeepsTheGameTimeReachedAndRealTimeRunsOn) {
    platform::GameClock clock;
    clock.SetTimeFactor(1.5);
    clock.Advance(1);
    clock.SetTimeFactor(0);
    clock.Advance(5);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 1.5);
    EXPECT_DOUBLE_EQ(clock.RealTime(), 6);
    clock.SetTimeFactor(2.5);  // the menu closed during a quick game
    clock.Advance(1);
    // 1 s at 1.5, 5 s at 0, then 1 s at 2.5: 1.5 + 0 + 2.5 = 4.
    EXPECT_DOUBLE_EQ(clock.GameTime(), 4);
}

}  // namespace
