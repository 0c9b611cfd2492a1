/*
 * Builds timelines out of tweens, intervals and callbacks and plays them through the main loop in
 * frames of 0.25 s. The tweens write to the fixture's x and y and the callbacks add to calls; Play
 * turns both into one line of text per frame, so a test compares a whole run at once. A timeline
 * has to be put together before its first frame, since a started sequence takes no more entries.
 * Once a tween is in a sequence, the sequence runs, kills and completes it.
 */
#include "platform/time/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"
#include "platform/time/TweenManager.h"
#include "tests/support/FreshApp.h"

namespace {

using platform::EaseType;
using platform::MainLoop;
using platform::Tween;
using platform::Tweens;
using platform::TweenSequence;

class TweenSequenceTest : public testing_support::FreshApp {
protected:
    // The tween keeps a reference to value, which must outlive it. Linear easing makes the
    // expected numbers plain fractions of the duration.
    Tween To(float& value, float end, double duration) {
        return Tweens()
            .To([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
            .SetEase(EaseType::Linear);
    }
    // Steps frames of 0.25 s, noting x, y and the callbacks of each frame.
    std::vector<std::string> Play(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            MainLoop().Step(0.25);
            // Cuts rather than rounds: 0.500000 becomes "0.50".
            std::string line = std::to_string(x).substr(0, 4) + " " + std::to_string(y).substr(0, 4);
            for (const std::string& c : calls) line += " " + c;
            // Emptied after each frame, so that a callback shows on the line of the frame that ran
            // it.
            calls.clear();
            seen.push_back(line);
        }
        return seen;
    }
    float x = 0, y = 0;
    std::vector<std::string> calls;
};

TEST_F(TweenSequenceTest, AppendJoinIntervalsAndCallbacksKeepTheirTimes) {
    TweenSequence s = Tweens().NewSequence();
    // Before the last call the first x move spans 0 to 0.5 with y beside it from 0 to 0.25, the
    // gap lasts to 1.0 and the second x move to 1.5. PrependInterval then shifts everything by
    // 0.25, callbacks included: "cb" moves from 0.25 to 0.5 and the end to 1.75.
    s.Append(To(x, 1, 0.5))
        .Join(To(y, 1, 0.25))
        .AppendInterval(0.5)
        .Append(To(x, 0, 0.5))  // starts from where the first move ended
        .InsertCallback(0.25, [&] { calls.push_back("cb"); })
        .AppendCallback([&] { calls.push_back("end"); })
        .PrependInterval(0.25);
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_DOUBLE_EQ(s.TotalDuration(), 1.75);
    EXPECT_EQ(Play(7), (std::vector<std::string>{
                           "0.00 0.00",           // 0.25: the prepended interval is over
                           "0.50 1.00 cb",        // 0.50
                           "1.00 1.00",           // 0.75
                           "1.00 1.00",           // 1.00: interval
                           "1.00 1.00",           // 1.25: the second move starts
                           "0.50 1.00",           // 1.50
                           "0.00 1.00 end complete",  // 1.75
                       }));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, InsertPlacesATweenAtItsTimeAndDelaysShiftIt) {
    TweenSequence s = Tweens().NewSequence();
    // The delay counts inside the timeline: y is placed at 0 but moves from 0.25 to 0.5, and x
    // from 0.5 to 0.75. The first frame therefore changes nothing.
    s.Insert(0.5, To(x, 1, 0.25)).Insert(0, To(y, 1, 0.25).SetDelay(0.25));
    EXPECT_EQ(Play(3), (std::vector<std::string>{"0.00 0.00", "0.00 1.00", "1.00 1.00"}));
}

TEST_F(TweenSequenceTest, ALongFrameRunsEveryStepInOrder) {
    TweenSequence s = Tweens().NewSequence();
    s.Append(To(x, 1, 0.25))
        .AppendCallback([&] { calls.push_back("a"); })
        .Append(To(x, 3, 0.25))
        .AppendCallback([&] { calls.push_back("b"); });
    // One frame of 2 s covers the whole 0.5 s timeline. Each step still takes its turn, so both
    // callbacks run, in order.
    MainLoop().Step(2);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenSequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
    TweenSequence s = Tweens().NewSequence();
    s.Append(To(x, 1, 0.5)).AppendCallback([&] { calls.push_back("cb"); });
    s.SetLoops(2);
    // The first loop ends exactly on frame 2, which already shows the start of the second: x is
    // 0.00, not 1.00, though "cb" has run. After the last loop x stays at its end.
    EXPECT_EQ(Play(4), (std::vector<std::string>{"0.50 0.00", "0.00 0.00 cb", "0.50 0.00", "1.00 0.00 cb"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    TweenSequence s = Tweens().NewSequence();
    s.Append(To(x, 1, 0.25)).Append(To(y, 1, 0.25));
    s.SetLoops(2, platform::LoopType::Yoyo);
    // On the way back the order turns round as well: y returns to 0 first, then x.
    EXPECT_EQ(Play(4), (std::vector<std::string>{"1.00 0.00", "1.00 1.00", "1.00 0.00", "0.00 0.00"}));
}

TEST_F(TweenSequenceTest, KillingASequenceStopsEverythingInIt) {
    Tween first = To(x, 1, 1);
    TweenSequence s = Tweens().NewSequence();
    s.Append(first).Join(To(y, 1, 1)).AppendCallback([&] { calls.push_back("never"); });
    Play(1);
    s.Kill();
    EXPECT_FALSE(first.IsActive());
    // Two more seconds, past the end of both 1 s tweens: had they gone on, x and y would be 1
    // instead of the 0.25 of the first frame.
    Play(8);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenSequenceTest, CompletingASequenceRunsItToTheEnd) {
    TweenSequence s = Tweens().NewSequence();
    s.Append(To(x, 1, 1)).AppendCallback([&] { calls.push_back("cb"); }).Append(To(y, 2, 1));
    s.OnComplete([&] { calls.push_back("complete"); });
    Play(1);
    // y's tween has not started yet. Complete takes it to its end as well and runs the callback
    // between the two, without another Step.
    s.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb", "complete"}));
}

TEST_F(TweenSequenceTest, ATweenInASequenceIsRunByItOnly) {
    platform::LogCapture capture;
    Tween inner = To(x, 1, 1);
    TweenSequence s = Tweens().NewSequence();
    s.Append(inner);
    // Refused with a warning. The tween belongs to the sequence now, and x moves on to 0.5 in the
    // next two frames.
    inner.Kill();
    EXPECT_EQ(capture.CountAt(platform::LogLevel::Warning), 1);
    EXPECT_EQ(Tweens().ActiveCount(), 1);  // the sequence only
    Play(2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    TweenSequence other = Tweens().NewSequence();
    other.Append(inner);  // already in a sequence: refused
    EXPECT_EQ(capture.CountAt(platform::LogLevel::Warning), 2);
    Play(1);
    // One further frame adds one quarter, so the tween still has a single driver after the refused
    // Append.
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenSequenceTest, AStartedSequenceTakesNoMore) {
    platform::LogCapture capture;
    TweenSequence s = Tweens().NewSequence();
    s.Append(To(x, 1, 1));
    Play(1);
    s.Append(To(y, 1, 0.25));
    EXPECT_EQ(capture.CountAt(platform::LogLevel::Warning), 1);
    // Five frames in all, 1.25 s: the refused Append does not keep the sequence from finishing its
    // first tween.
    Play(4);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenSequenceTest, ANestedTweenOfAnEndedLifetimeIsSkippedAndTheRestGoesOn) {
    platform::Lifetime card;
    TweenSequence s = Tweens().NewSequence();
    // The link is on x's tween alone. When card ends, x stays at the 0.5 it reached in the first
    // frame, while y's tween beside it runs to its end.
    s.Append(To(x, 1, 0.5).SetLink(card)).Join(To(y, 1, 0.5));
    Play(1);
    card.End();
    Play(2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 1.0f);
}

}  // namespace

namespace {

TEST_F(TweenSequenceTest, ASequenceNestsInASequence) {
    TweenSequence inner = Tweens().NewSequence();
    inner.Append(To(y, 1, 0.25)).AppendCallback([&] { calls.push_back("inner"); });
    TweenSequence outer = Tweens().NewSequence();
    // inner takes up 0.25 to 0.5 of outer's time. Both callbacks fall at 0.5, and inner's runs
    // first because it belongs to the earlier entry.
    outer.Append(To(x, 1, 0.25)).Append(inner).AppendCallback([&] { calls.push_back("outer"); });
    EXPECT_DOUBLE_EQ(outer.TotalDuration(), 0.5);
    EXPECT_EQ(Play(3), (std::vector<std::string>{"1.00 0.00", "1.00 1.00 inner outer", "1.00 1.00"}));
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

}  // namespace
