/*
 * Runs single tweens through the main loop and checks the values they write, the order of their
 * callbacks and how they end: by finishing, by Kill or Complete, with a linked lifetime or by an
 * exception. A tween reads its start through a getter when it begins and writes each frame's value
 * through a setter; in these tests both capture locals by reference. Time comes from the loop's
 * clock, as game time unless a tween asks for real time. The same manager also drives counters,
 * punches, shakes and paths.
 */
#include "platform/time/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"
#include "tests/support/FreshApp.h"
#include "tests/time/TweenTestValues.h"

namespace {

using platform::EaseType;
using platform::LoopType;
using platform::MainLoop;
using platform::Tween;
using platform::Tweens;
using platform::TweenSequence;
using tween_test::Colour;
using tween_test::P2;
using tween_test::P3;

class TweenTest : public testing_support::FreshApp {
protected:
    static void Step(double seconds = 0.25) { MainLoop().Step(seconds); }
    // Steps whole frames of 0.25 s until the given number of seconds has passed.
    static void Run(double seconds) {
        // The small margin keeps rounding in t from adding a frame. A length that is no multiple
        // of 0.25 is rounded up: 0.3 takes two frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) Step();
    }
    // value is held by reference and must outlive the tween. Linear easing lets a test expect end
    // times elapsed share, without a curve.
    Tween FloatTo(float& value, float end, double duration) {
        return Tweens()
            .To([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
    std::vector<std::string> log;
};

TEST_F(TweenTest, ReadsItsStartWhenItStartsAndEndsExactly) {
    float value = 2;
    FloatTo(value, 3, 1);
    value = 10;  // the start is read when the tween starts, not when it is made
    Step();      // made between frames: this frame's time counts
    // Starts at 10, not 2: a quarter of the way to 3 is 10 - 1.75 = 8.25.
    EXPECT_FLOAT_EQ(value, 10 + (3 - 10) * 0.25f);
    Run(0.75);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, EndValuesAreExactForEveryValueType) {
    P2 v2{0.1f, 0.2f};
    P3 v3{0.3f, 0.7f, 0.9f};
    Colour colour{0.1f, 0.2f, 0.3f, 0.4f};
    // The ends are fractions that binary floats cannot hold exactly, so start plus difference
    // could miss them by a rounding error. The plain equality below holds only if the last frame
    // writes the end value itself, whatever the easing.
    Tweens().To([&] { return v2; }, [&](const P2& v) { v2 = v; }, P2{0.7f, 1.3f}, 0.7).SetEase(EaseType::InOutSine);
    Tweens().To([&] { return v3; }, [&](const P3& v) { v3 = v; }, P3{1.1f, 0.3f, 0.1f}, 0.7).SetEase(EaseType::OutBack);
    Tweens()
        .To([&] { return colour; }, [&](const Colour& c) { colour = c; }, Colour{1, 0.5f, 0.3f, 0.9f}, 0.7)
        .SetEase(EaseType::OutElastic);
    // The sliver added to each frame makes seven of them reach the 0.7 s despite rounding; the
    // eighth step leaves a margin.
    for (int i = 0; i < 7; ++i) MainLoop().Step(0.1 + 1e-12);
    MainLoop().Step(0.1);
    EXPECT_EQ(v2, (P2{0.7f, 1.3f}));
    EXPECT_EQ(v3, (P3{1.1f, 0.3f, 0.1f}));
    EXPECT_EQ(colour, (Colour{1, 0.5f, 0.3f, 0.9f}));
}

TEST_F(TweenTest, DelayRelativeAndCallbacks) {
    float value = 5;
    // With SetRelative the 2 is a distance, not a goal: the value goes from 5 to 7.
    FloatTo(value, 2, 0.5)
        .SetDelay(0.5)
        .SetRelative()
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(value, 5);
    Step();  // 0.5 s: the delay is over
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The delay took up the first two frames, so the 0.5 s of movement begins here. Finishing runs
    // OnComplete first and then OnKill.
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each frame of 0.25 s
};

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    // Each loop lasts 0.5 s, two frames. When a restart loop ends on a frame, that frame already
    // shows the next loop's start, 0; a yoyo loop turns at 1. An even number of yoyo loops
    // therefore ends at 0 and an odd one at 1.
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 0, 0.5f, 1}},
        {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f}},
    };
    for (const LoopCase& c : cases) {
        // Clears the manager for each row, so that the count below is of this row's tween alone.
        platform::AppContext::Reset();
        float value = 0;
        FloatTo(value, 1, 0.5).SetLoops(c.loops, c.type);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Step();
            EXPECT_FLOAT_EQ(value, c.values[i]) << c.name << ", frame " << i;
        }
        // A loop count of -1 has no end, so that tween is still active after its last checked
        // frame.
        EXPECT_EQ(Tweens().ActiveCount(), c.loops < 0 ? 1 : 0) << c.name;
    }
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameClockStands) {
    float game = 0, real = 0;
    FloatTo(game, 1, 1);
    FloatTo(real, 1, 1).SetRealTime();
    MainLoop().Clock().SetTimeFactor(0);
    // Five frames of real time, one more than the real-time tween needs, while game time gains
    // nothing.
    Run(1.25);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeFactor) {
    float value = 0;
    FloatTo(value, 1, 1.5);
    MainLoop().Clock().SetTimeFactor(1.5);
    Step();  // 0.375 game seconds
    EXPECT_FLOAT_EQ(value, 0.25f);
    MainLoop().Clock().SetTimeFactor(2.5);
    Step();  // + 0.625
    // 0.375 + 0.625 = 1 game second out of 1.5. The new factor counts from this frame on and does
    // not rescale what has already passed.
    EXPECT_FLOAT_EQ(value, 1 / 1.5f);
}

TEST_F(TweenTest, KillCompleteAndKillByTarget) {
    float a = 0, b = 0, c = 0;
    int card = 0, other = 0;
    // Targets are compared by address, so any object can stand for the card; its value does not
    // matter.
    FloatTo(a, 1, 1).SetTarget(&card).OnComplete([&] { log.push_back("a complete"); });
    FloatTo(b, 1, 1).SetTarget(&card).SetCompleteOnKill().OnComplete([&] { log.push_back("b complete"); });
    Tween kept = FloatTo(c, 1, 1).SetTarget(&other);
    Step();
    EXPECT_EQ(Tweens().Kill(&card), 2);
    EXPECT_FLOAT_EQ(a, 0.25f);  // killed where it was
    EXPECT_EQ(b, 1.0f);         // completed on kill
    // a was killed short of its end, so its OnComplete did not run. b has SetCompleteOnKill: it
    // jumped to its end and reported it.
    EXPECT_EQ(log, (std::vector<std::string>{"b complete"}));
    EXPECT_TRUE(kept.IsActive());
    kept.Complete();
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();  // a finished handle does nothing
    // Killed before it had a frame, so a keeps the 0.25 left by the earlier kill.
    FloatTo(a, 5, 1);
    EXPECT_EQ(Tweens().KillAll(), 1);
    Step();
    EXPECT_FLOAT_EQ(a, 0.25f);  // untouched since
}

TEST_F(TweenTest, ATweenOfAnEndedLifetimeDiesQuietly) {
    // Held by pointer so that the lifetime can end in the middle of the test, while the tween is
    // still running.
    auto card = std::make_unique<platform::Lifetime>();
    float value = 0;
    FloatTo(value, 1, 1).SetLink(*card).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
        log.push_back("kill");
    });
    Step();
    card.reset();
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.25f);  // untouched once the card is gone
    // Neither callback runs, OnKill included: whatever they would touch may have gone with the
    // linked object.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayKillEverythingAndMakeNewTweens) {
    float a = 0, b = 0, made = 0;
    // Runs in the middle of the manager's pass over its tweens, and from there kills the running
    // tween, kills b, whose turn is still to come, and adds a new one.
    FloatTo(a, 1, 0.5).OnUpdate([&] {
        if (a > 0) {
            Tweens().KillAll();
            FloatTo(made, 1, 0.25);
        }
    });
    FloatTo(b, 1, 0.5);
    Step();
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);  // killed before its turn in that frame
    Step();
    // Needs one whole frame of 0.25 s, which the second step gives it.
    EXPECT_EQ(made, 1.0f);
}

TEST_F(TweenTest, CounterReportsEveryStepAndTheExactEnd) {
    std::vector<float> steps;
    // Each frame adds 10 / 4 = 2.5. Run goes on for two frames past the end, and the four values
    // show that nothing is reported after the exact 20.
    Tweens().Counter(10, 20, 1, [&](float v) { steps.push_back(v); }).SetEase(EaseType::Linear);
    Run(1.5);
    EXPECT_EQ(steps, (std::vector<float>{12.5f, 15, 17.5f, 20}));
}

TEST_F(TweenTest, PunchSwingsBothWaysAndReturnsToTheStart) {
    float scale = 1;
    float highest = 1, lowest = 1;
    // The fourth number is the strength, so the peak may reach at most 1 + 0.6. The last one, 1,
    // lets the swing pass behind the start; the next test sets it to 0.
    Tweens().Punch([&] { return scale; }, [&](const float& v) { scale = v; }, 0.6f, 2.2, 3, 1).OnUpdate([&] {
        highest = std::max(highest, scale);
        lowest = std::min(lowest, scale);
    });
    // Short frames, so that the peaks of the swing are not stepped over; 3 s in all, past the 2.2
    // s duration.
    for (int i = 0; i < 300; ++i) MainLoop().Step(0.01);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_GT(highest, 1.3f);
    EXPECT_LE(highest, 1.6f);
    EXPECT_LT(lowest, 0.9f);
}

TEST_F(TweenTest, PunchWithoutElasticityNeverGoesBehindTheStart) {
    float x = 0, lowest = 0;
    Tweens().Punch([&] { return x; }, [&](const float& v) { x = v; }, 10.0f, 1, 4, 0).OnUpdate([&] {
        lowest = std::min(lowest, x);
    });
    for (int i = 0; i < 120; ++i) MainLoop().Step(0.01);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    P2 at{5, 5};
    float farthest = 0;
    Tweens().Shake([&] { return at; }, [&](const P2& v) { at = v; }, P2{10, 10}, 0.5, 10).OnUpdate([&] {
        // Takes each axis by itself, because the strength of 10 is a limit per axis; the straight
        // distance could be larger.
        farthest = std::max({farthest, std::abs(at.x - 5), std::abs(at.y - 5)});
    });
    for (int i = 0; i < 60; ++i) MainLoop().Step(0.01);
    EXPECT_EQ(at, (P2{5, 5}));
    // Guards against a shake that stays within its limit by hardly moving.
    EXPECT_GT(farthest, 2.0f);
    EXPECT_LE(farthest, 10.0f);
}

TEST_F(TweenTest, PathsStartWhereTheValueIsAndWalkAtConstantSpeed) {
    P3 at{0, 0, 0};
    // The list leaves out the starting point: the path begins where the getter says, here 0, 0.
    // The legs are 10 and 30 units long.
    Tweens()
        .Path([&] { return at; }, [&](const P3& v) { at = v; }, {{10, 0, 0}, {10, 30, 0}}, 1)
        .SetEase(EaseType::Linear);
    Step();  // a quarter of 40 units: along the first leg
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    // 20 of 40 units. With equal time per leg the point would still be at the corner, y = 0, at
    // this moment.
    Step();  // half: 10 units up the second leg
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, 10, 1e-4);
    Run(0.5);
    EXPECT_EQ(at, (P3{10, 30, 0}));
}

TEST_F(TweenTest, CatmullRomPathsPassThroughEveryPoint) {
    platform::TweenPath path({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, platform::PathType::CatmullRom);
    using P3 = platform::PathPoint;
    EXPECT_EQ(path.At(0), (P3{0, 0, 0}));
    EXPECT_EQ(path.At(1), (P3{20, 0, 0}));
    const P3 middle = path.At(0.5f);  // symmetric path: the middle point is halfway along
    EXPECT_NEAR(middle.x, 10, 0.05);
    EXPECT_NEAR(middle.y, 10, 0.05);
    // 14.142 is the length of one straight leg, the root of 10 * 10 + 10 * 10.
    EXPECT_GT(path.Length(), 2 * 14.142f);  // longer than the straight legs: it curves
}

TEST_F(TweenTest, BusyWhileATweenRuns) {
    float value = 0;
    Tween tween = FloatTo(value, 1, 1);
    EXPECT_TRUE(MainLoop().IsBusy());
    tween.Pause();
    // A paused tween does not make the loop busy, though it is still held and can be played on.
    EXPECT_FALSE(MainLoop().IsBusy());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsATweenWhereItIs) {
    float value = 0;
    FloatTo(value, 1, 1);
    Step();
    EXPECT_EQ(Tweens().PauseAll(), 1);
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Tweens().PlayAll();
    // Goes on from 0.25 to 0.5: the second spent paused is not made up.
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace

namespace {

// Shaped like the engine's own point: constructors, methods and a member the tween does not drive.
struct Placement {
    float x = 0, y = 0;
    // Differs from the 3 the test sets, so a value built afresh instead of copied from the start
    // would show.
    int layer = 7;
    Placement() = default;
    Placement(float x_, float y_) : x(x_), y(y_) {}
};

TEST_F(TweenTest, AnyValueWithTheRightMembersIsTweenedMemberByMember) {
    Placement at(1, 1);
    at.layer = 3;
    Tweens()
        .To([&] { return at; }, [&](Placement p) { at = p; }, {5, 9}, 0.5)
        .SetEase(EaseType::Linear);
    Step();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 5);
    EXPECT_EQ(at.layer, 3);  // copied from the start value, never mixed
    Tweens().KillAll();
    // The new object brings back the default layer, which is why 7 is expected at the end.
    at = Placement(1, 1);
    std::vector<Placement> corner{{5, 1}, {5, 9}};  // 4 units right, then 8 up
    Tweens().Path([&] { return at; }, [&](Placement p) { at = p; }, corner, 1).SetEase(EaseType::Linear);
    Step();
    Step();  // half of 12 units: 2 units up the second leg
    EXPECT_NEAR(at.x, 5, 1e-4);
    EXPECT_NEAR(at.y, 3, 1e-4);
    EXPECT_EQ(at.layer, 7);
}

}  // namespace

namespace {

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenOnly) {
    platform::LogCapture capture;
    float other = 0;
    // Made before the other tween, so the exception comes up while that one still has its turn
    // ahead in the same pass.
    Tweens().To([] { return 0.0f; }, [](float) { throw std::runtime_error("element gone"); }, 1.0f, 1);
    FloatTo(other, 1, 1);
    Step();
    EXPECT_EQ(capture.CountContaining(platform::LogLevel::Error, "element gone"), 1);
    // The failed tween is dropped after its first error; the one left is other's, which then runs
    // to its end.
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    Run(1);
    EXPECT_EQ(other, 1.0f);
}

}  // namespace
