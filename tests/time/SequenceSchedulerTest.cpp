/*
 * Drives coroutine sequences by stepping the main loop by hand and checks on which frame they go
 * on. Start runs a sequence up to its first wait that does not already hold, and later calls of
 * Step resume it once that wait is over. The tests watch three things: lines pushed to a log, step
 * counters passed by reference, and the number of Tracked locals still alive inside coroutine
 * frames. Between them they fix the order inside a frame, the moment a stopped sequence frees its
 * locals, and what happens to a sequence whose nested, awaited or owning partner ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "tests/support/FreshApp.h"

namespace {

using platform::EndOfFrame;
using platform::MainLoop;
using platform::NextFrame;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Sequences;
using platform::SequenceWait;
using platform::WaitFor;
using platform::WaitRealSeconds;
using platform::WaitSeconds;
using platform::WaitUntil;

// Counts the objects alive, so a test sees whether a stopped sequence freed its frame's locals.
struct Tracked {
    // Shared by all tests of the process, which is why SetUp sets it back to zero.
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
    // A compiler-made copy would skip the increment but still run the decrement, so copying is
    // forbidden to keep the count true.
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
};

class SequenceSchedulerTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        Tracked::alive = 0;
    }
    // A quarter of a second is exact in binary, so four steps add up to exactly 1.0 and the
    // expected frame counts do not hang on rounding.
    static void Step(double seconds = 0.25) { MainLoop().Step(seconds); }
    std::vector<std::string> log;
};

// The name and the wait are taken by value, so they live in the coroutine frame across the
// suspension. The log is a reference and has to outlive the sequence.
Sequence Record(std::vector<std::string>& log, std::string name, platform::SequenceWait wait) {
    log.push_back(name + " start");
    co_await std::move(wait);
    log.push_back(name + " end");
}

// No frame has run when the first check is made, so "a start" can come only from Start itself.
TEST_F(SequenceSchedulerTest, RunsAtOnceUpToTheFirstWait) {
    Sequences().Start(Record(log, "a", NextFrame()));
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end"}));
}

struct WaitCase {
    const char* name;
    double timeFactor;
    double frameSeconds;
    platform::SequenceWait wait;
    int framesUntilResumed;  // the frame on which the sequence goes on
};

TEST_F(SequenceSchedulerTest, EachWaitEndsOnTheRightFrame) {
    // Game waits count frame seconds times the factor: 0.25 * 2 = 0.5 per frame reaches 1 in two
    // frames, and 1.5 / 60 = 0.025 reaches it in 40. The sixtieths case leaves no room for
    // accumulated rounding to cost a 41st frame. Real waits ignore the factor, so 0.25 per frame
    // takes four frames even at factor 0.
    const WaitCase cases[] = {
        {"1 game second at factor 1", 1.0, 0.25, WaitSeconds(1), 4},
        {"1 game second at factor 2", 2.0, 0.25, WaitSeconds(1), 2},
        {"1 game second at factor 1.5, sixtieths", 1.5, 1.0 / 60, WaitSeconds(1), 40},
        {"1 real second at factor 2", 2.0, 0.25, WaitRealSeconds(1), 4},
        {"1 real second at factor 0", 0.0, 0.25, WaitRealSeconds(1), 4},
        {"zero seconds lasts a frame", 1.0, 0.25, WaitSeconds(0), 1},
        {"negative seconds lasts a frame", 1.0, 0.25, WaitSeconds(-3), 1},
        {"next frame", 0.0, 0.25, NextFrame(), 1},
        {"end of frame waits for the next frame's end", 1.0, 0.25, EndOfFrame(), 1},
    };
    for (const WaitCase& c : cases) {
        // The reset comes first so that the time factor, the clock and the scheduler used below
        // all belong to the same new app and nothing carries over from the case before.
        platform::AppContext::Reset();
        MainLoop().Clock().SetTimeFactor(c.timeFactor);
        std::vector<std::string> lines;
        auto handle = Sequences().Start(Record(lines, "s", c.wait));
        int frame = 0;
        // Start has already pushed "s start", so the second line marks the end of the wait. The
        // limit of 1000 turns a wait that never ends into a failed comparison instead of a hanging
        // test.
        while (lines.size() < 2 && frame < 1000) {
            Step(c.frameSeconds);
            ++frame;
        }
        EXPECT_EQ(frame, c.framesUntilResumed) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
}

// Half a second passes at factor 1, ten frames at factor 0 add nothing, and the last half second
// completes the one second. The part waited before the pause has to be kept.
TEST_F(SequenceSchedulerTest, GameSecondsStandStillWhileTheTimeFactorIsZero) {
    Sequences().Start(Record(log, "a", WaitSeconds(1)));
    Step(0.5);
    MainLoop().Clock().SetTimeFactor(0);
    for (int i = 0; i < 10; ++i) Step(0.5);
    EXPECT_EQ(log.size(), 1u);
    MainLoop().Clock().SetTimeFactor(1);
    Step(0.5);
    EXPECT_EQ(log.size(), 2u);
}

// The first wait moves the coroutine into the sequences phase of a running frame, so the end
// awaited next is the end of that same frame.
Sequence EndOfFrameProbe(std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("sequences phase");
    co_await EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(SequenceSchedulerTest, EndOfFrameResumesInTheSameFrameAfterTweens) {
    MainLoop().Add(platform::FramePhase::Tweens, [&](const platform::GameClock&) { log.push_back("tweens"); });
    Sequences().Start(EndOfFrameProbe(log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"sequences phase", "tweens", "end of frame"}));
}

TEST_F(SequenceSchedulerTest, SequencesResumeInStartOrderAndNewOnesWaitForTheNextFrame) {
    // Calling the coroutine does not run its body: "late start" is logged only after the starter
    // hands it to Start. That lets a suspended sequence be moved into the scheduler later.
    Sequence late = Record(log, "late", NextFrame());
    auto starter = [&]() -> Sequence {
        co_await NextFrame();
        log.push_back("first");
        Sequences().Start(std::move(late));
    };
    // The closure is a named local because a lambda coroutine reaches its captures through the
    // closure object, which must stay alive until the sequence has ended.
    Sequences().Start(starter());
    Sequences().Start(Record(log, "second", NextFrame()));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"second start", "first", "late start", "second end"}));
    Step();
    EXPECT_EQ(log.back(), "late end");
}

TEST_F(SequenceSchedulerTest, WaitUntilChecksOncePerFrameAndReturnsAtOnceWhenItHolds) {
    bool open = true;
    int checks = 0;
    auto waiter = [&]() -> Sequence {
        co_await WaitUntil([&] { return true; });
        log.push_back("no wait");
        co_await WaitUntil([&] {
            ++checks;
            return !open;
        });
        log.push_back("closed");
    };
    Sequences().Start(waiter());
    EXPECT_EQ(log, (std::vector<std::string>{"no wait"}));
    // Start may already have evaluated the condition, so the two frames are measured against the
    // count reached by now.
    const int checksBefore = checks;
    Step();
    Step();
    EXPECT_EQ(checks - checksBefore, 2);
    open = false;
    Step();
    EXPECT_EQ(log.back(), "closed");
}

// Leaves steps at 1 while it waits and at 2 once it has run to its end. The counter is the
// caller's and must outlive the sequence, while the Tracked local shows whether the frame still
// exists.
Sequence Holding(int& steps, double wait) {
    Tracked held;
    ++steps;
    co_await WaitSeconds(wait);
    ++steps;
}

TEST_F(SequenceSchedulerTest, StoppingFreesTheFrameAtOnceAndItNeverResumes) {
    int steps = 0;
    auto handle = Sequences().Start(Holding(steps, 1));
    EXPECT_EQ(Tracked::alive, 1);
    handle.Stop();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_FALSE(handle.IsRunning());
    // Ten frames make 2.5 s, well past the one second wait, so a sequence that was still scheduled
    // would have raised steps to 2.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(steps, 1);
}

// Holds one Tracked of its own besides the one in Holding, so two are alive during the wait. A
// full run counts three steps: two by Holding and one here.
Sequence Parent(int& steps) {
    Tracked mine;
    co_await Holding(steps, 1);
    ++steps;
}

TEST_F(SequenceSchedulerTest, StoppingAParentFreesTheNestedSequenceToo) {
    int steps = 0;
    auto handle = Sequences().Start(Parent(steps));
    EXPECT_EQ(Tracked::alive, 2);
    Sequences().Stop(handle);
    EXPECT_EQ(Tracked::alive, 0);
    Step(5);
    EXPECT_EQ(steps, 1);
}

TEST_F(SequenceSchedulerTest, AwaitingANestedSequenceGoesOnTheFrameItEnds) {
    int steps = 0;
    Sequences().Start(Parent(steps));
    Step(0.5);
    EXPECT_EQ(steps, 1);
    Step(0.5);
    EXPECT_EQ(steps, 3);  // the nested one's last step and the parent's, in the same frame
    EXPECT_EQ(Tracked::alive, 0);
}

// An owner is told apart by its address; the values of the two ints are never read. Leaving the
// owner out makes StopAll and RunningCount cover all sequences.
TEST_F(SequenceSchedulerTest, StopAllOfAnOwnerLeavesTheOthers) {
    int mine = 0, theirs = 0;
    int ownerA = 0, ownerB = 0;
    Sequences().Start(Holding(mine, 1), &ownerA);
    Sequences().Start(Holding(mine, 1), &ownerA);
    auto other = Sequences().Start(Holding(theirs, 1), &ownerB);
    EXPECT_EQ(Sequences().RunningCount(&ownerA), 2);
    Sequences().StopAll(&ownerA);
    EXPECT_EQ(Sequences().RunningCount(&ownerA), 0);
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_TRUE(other.IsRunning());
    Sequences().StopAll();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(Sequences().RunningCount(), 0);
}

TEST_F(SequenceSchedulerTest, ASequenceOfAnEndedOwnerNeverRunsAgain) {
    int steps = 0;
    platform::Lifetime owner;
    // The owner is given as a key together with its Lifetime. Ending the Lifetime makes the handle
    // report an ended sequence at once, while the release of the frame is checked only after the
    // next step.
    auto handle = Sequences().Start(Holding(steps, 1), {&owner, owner});
    owner.End();
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(SequenceSchedulerTest, WaitForAnotherSequence) {
    int steps = 0;
    auto worker = Sequences().Start(Holding(steps, 1));
    // The handle is a parameter, so the coroutine frame keeps its own copy, whereas the log is
    // reached through the closure.
    auto waiter = [&](SequenceHandle other) -> Sequence {
        co_await WaitFor(other);
        log.push_back("worker done");
        co_await WaitFor(other);  // finished: returns at once
        log.push_back("again");
    };
    Sequences().Start(waiter(worker));
    Step(0.5);
    EXPECT_TRUE(log.empty());
    Step(0.5);  // the worker ends first (started first), the waiter sees it in the same pass
    EXPECT_EQ(log, (std::vector<std::string>{"worker done", "again"}));
}

// The child's wait begins in the first step and gets 0.25 s in each of the next two. It comes
// after the parent in start order, so one plain pass would look at the parent too early and delay
// it by a frame.
TEST_F(SequenceSchedulerTest, AWaiterGoesOnInTheFrameALaterStartedSequenceEnds) {
    int steps = 0;
    auto parent = [&]() -> Sequence {
        co_await NextFrame();
        const SequenceHandle child = Sequences().Start(Holding(steps, 0.5));  // after the parent in order
        co_await WaitFor(child);
        log.push_back("child done");
    };
    Sequences().Start(parent());
    Step();  // the child starts
    Step();
    EXPECT_TRUE(log.empty());
    Step();  // the child's 0.5 s are over: the parent goes on in this frame, not the next
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"child done"}));
}

TEST_F(SequenceSchedulerTest, WaitingForAStoppedSequenceReturnsAtOnce) {
    int steps = 0;
    auto worker = Sequences().Start(Holding(steps, 10));
    auto waiter = [&]() -> Sequence {
        co_await WaitFor(worker);
        log.push_back("go on");
    };
    // The waiter is already suspended on the worker when the worker is stopped. One frame of 0.25
    // s must release it, although the worker's own wait was 10 s.
    Sequences().Start(waiter());
    worker.Stop();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"go on"}));
}

TEST_F(SequenceSchedulerTest, ASequenceThatStopsItselfEndsAtItsNextWait) {
    SequenceHandle self;
    auto selfStopping = [&]() -> Sequence {
        Tracked held;
        // Start runs the body up to this wait before it returns the handle. Without the wait, Stop
        // would be called on the still empty self.
        co_await NextFrame();
        // The frame cannot be destroyed while its code is running, so the body goes on to the next
        // co_await, where it ends and frees its locals.
        self.Stop();
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    };
    self = Sequences().Start(selfStopping());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_FALSE(self.IsRunning());
}

Sequence Throwing() {
    Tracked held;
    // Puts the throw inside a later Step rather than inside the call that starts the sequence.
    co_await NextFrame();
    throw std::runtime_error("deck is empty");
}

Sequence CatchesNested(std::vector<std::string>& log) {
    try {
        co_await Throwing();
    } catch (const std::exception& e) {
        log.push_back(e.what());
    }
}

// The bystander needs two frames of 0.25 s, so it is still waiting when the other one throws in
// the first. Its end in the second frame shows that the scheduler carried on.
TEST_F(SequenceSchedulerTest, AnExceptionEndsOnlyThatSequenceAndIsLogged) {
    platform::LogCapture capture;
    auto thrower = Sequences().Start(Throwing());
    Sequences().Start(Record(log, "bystander", WaitSeconds(0.5)));
    Step();
    EXPECT_FALSE(thrower.IsRunning());
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(capture.CountContaining(platform::LogLevel::Error, "deck is empty"), 1);
    Step();
    EXPECT_EQ(log.back(), "bystander end");
}

// The nested exception comes out of the co_await in CatchesNested, so an ordinary try block there
// can handle it.
TEST_F(SequenceSchedulerTest, AnExceptionOfANestedSequenceReachesItsCaller) {
    Sequences().Start(CatchesNested(log));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"deck is empty"}));
}

TEST_F(SequenceSchedulerTest, BusyWhileAnySequenceWaits) {
    EXPECT_FALSE(MainLoop().IsBusy());
    auto handle = Sequences().Start(Record(log, "a", WaitSeconds(1)));
    EXPECT_TRUE(MainLoop().IsBusy());
    handle.Stop();
    EXPECT_FALSE(MainLoop().IsBusy());
}

// Does nothing but wait, so what the loop reports depends on the kind of wait alone.
Sequence WaitsFor(SequenceWait wait) {
    co_await wait;
}

// A condition is only watched: the window loop may sleep between looks at it. Waits on time and
// frames keep the frames coming, and a wait for another sequence is whatever that one's wait is.
TEST_F(SequenceSchedulerTest, AConditionIsWatchedWhileTimeAndFramesKeepTheLoopBusy) {
    auto condition = Sequences().Start(WaitsFor(WaitUntil([] { return false; })));
    EXPECT_FALSE(MainLoop().IsBusy());
    EXPECT_TRUE(MainLoop().IsWatching());
    auto follower = Sequences().Start(WaitsFor(WaitFor(condition)));
    EXPECT_FALSE(MainLoop().IsBusy());
    for (SequenceWait wait : {WaitSeconds(1), WaitRealSeconds(1), NextFrame(), EndOfFrame()}) {
        auto timed = Sequences().Start(WaitsFor(wait));
        EXPECT_TRUE(MainLoop().IsBusy()) << static_cast<int>(wait.kind);
        // Stopped before the next kind is tried, or its wait would keep the loop busy and hide the
        // result of the following one.
        timed.Stop();
    }
    EXPECT_FALSE(MainLoop().IsBusy());
    // Stopping the condition also ends the follower's wait, so one frame later neither of them is
    // left.
    condition.Stop();
    Step();
    EXPECT_FALSE(MainLoop().IsWatching());
    EXPECT_FALSE(follower.IsRunning());
}

TEST_F(SequenceSchedulerTest, ResettingTheAppFreesEveryFrame) {
    int steps = 0;
    Sequences().Start(Holding(steps, 1));
    platform::AppContext::Reset();
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
