/*
 * Steps state machines frame by frame and checks when they move, what they log and which edits
 * they refuse. A test raises booleans in Flags, conditions bound to them are polled when the
 * MonoHelper driver walks its list of active states during a frame, and the moves show in
 * CurrentState or in the events noted by Watch. Entering a state or machine puts it on that list,
 * and exiting or destroying it takes it off. Raising a flag therefore does nothing by itself until
 * a frame is stepped.
 */
#include "flow/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/fsm/MonoHelper.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/time/DelayManager.h"
#include "platform/time/MainLoop.h"
#include "tests/support/FreshApp.h"

namespace {

using NewThemeFrame::FSM::Condition;
using NewThemeFrame::FSM::MonoHelper;
using NewThemeFrame::FSM::State;
using NewThemeFrame::FSM::StateAction;
using NewThemeFrame::FSM::StateMachine;
using platform::LogLevel;

// The flags game code raises, read by the conditions, like the game machine's.
struct Flags {
    bool toB = false;
    bool toC = false;
    bool first = false;
    int secondCalls = 0;
    bool ToB() const { return toB; }
    bool ToC() const { return toC; }
    bool First() const { return first; }
    // Always passes and counts its calls, so a test can tell whether it was asked even when
    // another condition blocked the transition.
    bool Second() {
        ++secondCalls;
        return true;
    }
};

// googletest builds a new fixture for each test, so the flags start lowered and the event list
// empty.
class StateMachineTest : public testing_support::FreshApp {
protected:
    static void Tick() { platform::MainLoop().Step(1.0 / 60); }
    // Notes every enter and exit of the state.
    void Watch(State& state) {
        // The actions write into the fixture, which outlives the machines declared inside a test
        // body.
        state.OnStateEnter += StateAction([this](State& s) { events.push_back("enter " + s.StateName()); });
        state.OnStateExit += StateAction([this](State& s) { events.push_back("exit " + s.StateName()); });
    }
    // Builds a fresh Condition on the shared flags. Two calls with the same method compare equal,
    // which lets tests remove or compare a condition without keeping the first one.
    Condition Flag(bool (Flags::*method)() const) { return Condition(&flags, method); }

    Flags flags;
    std::vector<std::string> events;
};

TEST_F(StateMachineTest, EntersTheFirstStateAndFollowsAFlagOnTheNextTick) {
    StateMachine machine("GameStateMachine");
    State* a = machine.AddState("A");
    State* b = machine.AddState("B");
    Watch(*a);
    Watch(*b);
    a->AddTransition("B", Flag(&Flags::ToB));
    std::vector<std::string> published;
    machine.SetStateNamePublisher([&](const std::string& name) { published.push_back(name); });

    machine.EnterState();
    // The state added first is the one the machine enters by default.
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_TRUE(a->IsRun());
    Tick();
    flags.toB = true;
    EXPECT_EQ(machine.CurrentState(), a);  // flags are seen at the next check
    Tick();
    Tick();
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    // Entering the default state A publishes nothing; the name is published when a transition
    // leads to B.
    EXPECT_EQ(published, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(a->IsRun());
}

TEST_F(StateMachineTest, EnterActionsRunBeforeTheStateIsMarkedRunning) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    // Starts true so that the test fails if the enter action never runs.
    bool runningDuringEnter = true;
    a->OnStateEnter += StateAction([&](State& s) { runningDuringEnter = s.IsRun(); });
    platform::LogCapture capture;
    machine.EnterState();
    EXPECT_FALSE(runningDuringEnter);
    // Both the machine and its default state join the driver's list, and each logs it under its
    // own name.
    EXPECT_EQ(capture.Count(LogLevel::Info, "加入过渡检测m"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Info, "加入过渡检测A"), 1);
}

TEST_F(StateMachineTest, TheTransitionAddedFirstWins) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    machine.AddState("B");
    machine.AddState("C");
    // C is added as a state after B but as a transition before it, so the result shows that the
    // order of transitions decides and not the order of states.
    a->AddTransition("C", Condition([] { return true; }));
    a->AddTransition("B", Condition([] { return true; }));
    machine.EnterState();
    Tick();
    EXPECT_EQ(machine.CurrentState()->StateName(), "C");
}

TEST_F(StateMachineTest, EveryConditionFunctionIsCalledEvenAfterOneFailed) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    machine.AddState("B");
    a->AddTransition("B", Flag(&Flags::First));
    a->AddTransition("B", Condition(&flags, &Flags::Second));
    // A second AddTransition to the same target extends the existing transition; all of its
    // functions must pass before it is taken.
    EXPECT_EQ(a->Transitions().front().second.size(), 2u);
    machine.EnterState();
    Tick();
    // First returned false, yet Second was still called: the check does not stop at the first
    // failure, so a condition with side effects runs regardless.
    EXPECT_EQ(flags.secondCalls, 1);
    EXPECT_EQ(machine.CurrentState(), a);
    flags.first = true;
    Tick();
    EXPECT_EQ(machine.CurrentState()->StateName(), "B");
}

TEST_F(StateMachineTest, TheSameConditionFunctionTwiceIsKeptOnceWithAWarning) {
    State a("A");
    platform::LogCapture capture;
    a.AddTransition("B", Flag(&Flags::ToB));
    a.AddTransition("B", Flag(&Flags::ToB));  // made afresh: the same method on the same object
    // The warning comes with a refusal to add: one transition remains, holding one function.
    ASSERT_EQ(a.Transitions().size(), 1u);
    EXPECT_EQ(a.Transitions().front().second.size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "委托中包含该方法..."), 1);
    a.AddTransition("B", Condition([] { return true; }));  // a lambda is a new function
    EXPECT_EQ(a.Transitions().front().second.size(), 2u);
}

TEST_F(StateMachineTest, AddingANameTwiceKeepsTheFirstStateQuietly) {
    StateMachine machine("m");
    State* first = machine.AddState("A");
    platform::LogCapture capture;
    auto second = std::make_shared<State>("A");
    // The new object is dropped and the caller gets the state already registered, so use the
    // returned pointer and not the one passed in.
    EXPECT_EQ(machine.AddState(second), first);
    EXPECT_EQ(machine.FindState("A"), first);
    EXPECT_TRUE(capture.Records().empty());
}

TEST_F(StateMachineTest, RunningStatesAndMachinesRefuseChanges) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    a->AddTransition("B", Flag(&Flags::ToB));
    machine.EnterState();
    platform::LogCapture capture;
    struct Refusal {
        const char* message;
        std::function<void()> attempt;
    };
    // Each row pairs an edit with the error it must log. The state refuses changes to its
    // transitions and the machine refuses changes to its states, both because EnterState has run.
    const Refusal refusals[] = {
        {"当前状态已启动，无法添加新的过渡", [&] { a->AddTransition("C", Flag(&Flags::ToC)); }},
        {"当前状态已启动，无法删除过渡", [&] { a->DeleteTransition("B"); }},
        {"当前状态已启动，无法移除过渡", [&] { a->RemoveTransitionConditions("B", Flag(&Flags::ToB)); }},
        {"当前状态已启动，无法替换过渡", [&] { a->ReplaceTransition("B", Flag(&Flags::ToC)); }},
        {"当前状态机已经启动，无法再添加状态！", [&] { EXPECT_EQ(machine.AddState("D"), nullptr); }},
        {"当前状态机已经启动，无法再移除状态！", [&] { machine.RemoveState("A"); }},
    };
    for (const Refusal& r : refusals) {
        // Clearing first ties the count of one record to this attempt alone.
        capture.Clear();
        r.attempt();
        EXPECT_EQ(capture.Count(LogLevel::Error, r.message), 1) << r.message;
        EXPECT_EQ(capture.Records().size(), 1u) << r.message;
    }
    // An error message is not enough: the original transition and state must also have survived
    // all six attempts.
    ASSERT_EQ(a->Transitions().size(), 1u);
    EXPECT_TRUE(a->Transitions().front().second.front() == Flag(&Flags::ToB));
    EXPECT_NE(machine.FindState("A"), nullptr);
    EXPECT_EQ(machine.FindState("D"), nullptr);
}

TEST_F(StateMachineTest, EditingTransitionsOfAnIdleState) {
    State a("A");
    platform::LogCapture capture;
    // Removing from a missing transition and removing a missing function give different errors.
    a.RemoveTransitionConditions("B", Flag(&Flags::ToB));
    EXPECT_EQ(capture.Count(LogLevel::Error, "过渡不存在..."), 1);
    a.AddTransition("B", Flag(&Flags::ToB));
    a.RemoveTransitionConditions("B", Flag(&Flags::ToC));
    EXPECT_EQ(capture.Count(LogLevel::Error, "条件不存在于过渡中..."), 1);
    // Replacing swaps the whole function list of an existing target, while for an unknown target
    // such as C it adds a new transition at the end.
    a.ReplaceTransition("B", Flag(&Flags::ToC));
    a.ReplaceTransition("C", Flag(&Flags::ToB));
    ASSERT_EQ(a.Transitions().size(), 2u);
    EXPECT_TRUE(a.Transitions()[0].second == std::vector<Condition>{Flag(&Flags::ToC)});
    EXPECT_EQ(a.Transitions()[1].first, "C");
    // Without its last function a transition is never taken.
    a.RemoveTransitionConditions("B", Flag(&Flags::ToC));
    flags.toC = true;
    flags.toB = false;
    // toC is up, but the transition to B has just lost the function that read it, and C still
    // waits for toB.
    EXPECT_FALSE(a.CheckTransition().has_value());
    flags.toB = true;
    EXPECT_EQ(a.CheckTransition(), std::optional<std::string>("C"));
    a.DeleteTransition("C");
    // The entry for B stays in the list although it has no functions left; deleting C leaves
    // exactly that one.
    EXPECT_EQ(a.Transitions().size(), 1u);
}

TEST_F(StateMachineTest, AnUnknownTargetLogsTheBindingErrorEveryTickAndStays) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    // Adding a transition does not look up its target, so a wrong name first shows when the
    // condition passes.
    a->AddTransition("Nowhere", Condition([] { return true; }));
    machine.EnterState();
    platform::LogCapture capture;
    for (int i = 0; i < 3; ++i) Tick();
    // Three ticks give three errors: the failed move leaves A active, and its condition passes
    // again on the next frame.
    EXPECT_EQ(capture.Count(LogLevel::Error, "状态过渡绑定出现错误！请检测A与Nowhere的过渡绑定是否出错..."), 3);
    EXPECT_EQ(machine.CurrentState(), a);
}

TEST_F(StateMachineTest, AtMostOneTransitionPerMachinePerTick) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    State* b = machine.AddState("B");
    machine.AddState("C");
    a->AddTransition("B", Flag(&Flags::ToB));
    b->AddTransition("C", Flag(&Flags::ToC));
    // Both flags are up before the machine starts, so the whole path from A to C is open and only
    // the limit of one move per tick holds it back at B.
    flags.toB = flags.toC = true;
    machine.EnterState();
    Tick();
    EXPECT_EQ(machine.CurrentState(), b);
    Tick();
    EXPECT_EQ(machine.CurrentState()->StateName(), "C");
}

TEST_F(StateMachineTest, NestedMachinesEnterTheirDefaultAndLeaveInsideOut) {
    StateMachine outer("outer");
    State* lobby = outer.AddState("lobby");
    auto inner = std::make_shared<StateMachine>("game");
    State* deal = inner->AddState("deal");
    State* play = inner->AddState("play");
    deal->AddTransition("play", Flag(&Flags::ToC));
    outer.AddState(inner);
    // A machine is itself a state, so the outer machine reaches it through the name given to its
    // constructor.
    lobby->AddTransition("game", Flag(&Flags::ToB));
    for (State* s : {static_cast<State*>(&outer), lobby, static_cast<State*>(inner.get()), deal, play}) Watch(*s);

    outer.EnterState();
    flags.toB = true;
    flags.toC = true;
    Tick();
    // The walk reads the list as it changes: the inner machine, appended during the walk, is checked
    // in the same walk and takes its own transition.
    EXPECT_EQ(outer.CurrentState(), inner.get());
    EXPECT_EQ(inner->CurrentState(), play);
    // Leaving the outer machine exits play first, then game, then outer, so an inner exit action
    // still runs while its parents have not yet exited.
    outer.ExitState();
    EXPECT_EQ(events, (std::vector<std::string>{"enter outer", "enter lobby", "exit lobby", "enter game",
                                                "enter deal", "exit deal", "enter play", "exit play", "exit game",
                                                "exit outer"}));
    EXPECT_EQ(outer.CurrentState(), nullptr);
    // No state of either machine may stay on the driver's list after the exit, or later frames
    // would go on checking it.
    EXPECT_TRUE(MonoHelper::GetInstance().NeedUpdateEventStates().empty());
}

TEST_F(StateMachineTest, TheDriverStartsWalkingTheFrameAfterItIsFirstTouched) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    machine.AddState("B");
    a->AddTransition("B", Condition([] { return true; }));
    // Entered during a frame, after that frame's state machine phase.
    int id = platform::MainLoop().Add(platform::FramePhase::Sequences, [&](const platform::GameClock&) {
        // The callback runs in each frame, so the guard keeps it from entering the machine twice.
        if (!machine.IsRun()) machine.EnterState();
    });
    Tick();
    platform::MainLoop().Remove(id);
    // The condition is already true, but this frame's walk was over when the machine entered; the
    // next tick is the first to check it.
    EXPECT_EQ(machine.CurrentState(), a);
    Tick();
    EXPECT_EQ(machine.CurrentState()->StateName(), "B");
}

TEST_F(StateMachineTest, AnIntervalSpacesTheWalksInGameTime) {
    StateMachine machine("m");
    State* a = machine.AddState("A");
    int checks = 0;
    // B is never added as a state. That raises no binding error here because the condition returns
    // false and the target is not looked up.
    a->AddTransition("B", Condition([&] {
        ++checks;
        return false;
    }));
    MonoHelper::GetInstance().InvokeInterval(1.0f);
    machine.EnterState();
    // Eight steps of 0.25 make 2 seconds of game time, so with an interval of 1 second the
    // condition is checked twice and not eight times.
    for (int i = 0; i < 8; ++i) platform::MainLoop().Step(0.25);
    EXPECT_EQ(checks, 2);
}

TEST_F(StateMachineTest, EventsSubscribeAndUnsubscribe) {
    State a("A");
    int calls = 0;
    const StateAction count([&](State&) { ++calls; });
    a.OnStateEnter += count;
    a.OnStateEnter += count;
    // Removing takes off one of the two subscriptions, which leaves one call on entry.
    a.OnStateEnter -= count;
    a.EnterState();
    EXPECT_EQ(calls, 1);
    a.ExitState();
}

TEST_F(StateMachineTest, ADestroyedActiveStateLeavesTheDriver) {
    {
        StateMachine machine("m");
        machine.AddState("A");
        machine.EnterState();
        // The two entries are the machine and its default state A.
        EXPECT_EQ(MonoHelper::GetInstance().NeedUpdateEventStates().size(), 2u);
    }
    EXPECT_TRUE(MonoHelper::GetInstance().NeedUpdateEventStates().empty());
    // The machine was never exited, so its destruction had to clear the list; this tick walks it
    // with the states already gone.
    Tick();
}

}  // namespace

namespace {

TEST_F(StateMachineTest, TheDriverHasItsObjectAmongTheSceneManagers) {
    State a("A");
    a.EnterState();
    platform::Element* object = platform::CurrentScene().SystemRoot().FindChild("MonoHelper");
    // Entering a state is enough to give the driver its scene object, under the system root.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(MonoHelper::GetInstance().Object(), object);
    a.ExitState();
}

}  // namespace

namespace {

TEST_F(StateMachineTest, AConditionThatThrowsIsLoggedAndTheOtherMachinesGoOn) {
    StateMachine broken("broken");
    // The return type is written out because a lambda whose body only throws would be deduced as
    // returning void.
    broken.AddState("A")->AddTransition("B", Condition([]() -> bool { throw std::runtime_error("no table"); }));
    StateMachine healthy("healthy");
    healthy.AddState("A")->AddTransition("B", Condition([] { return true; }));
    healthy.AddState("B");
    // The broken machine enters first and so stands ahead of the healthy one in the list; its
    // exception must not end the walk before the healthy one is checked.
    broken.EnterState();
    healthy.EnterState();
    platform::LogCapture capture;
    Tick();
    EXPECT_EQ(capture.CountContaining(LogLevel::Error, "no table"), 1);
    EXPECT_EQ(healthy.CurrentState()->StateName(), "B");
}

}  // namespace

// The window sleeps whenever the loop needs no next frame; a machine waiting on a flag must not keep it
// awake, yet a flag raised by a timer must still be followed on the frame after.
TEST_F(StateMachineTest, AnIdleMachineLetsTheLoopSleepAndATimersFlagIsStillFollowed) {
    auto& loop = platform::MainLoop();
    StateMachine machine("m");
    State* a = machine.AddState("A");
    State* b = machine.AddState("B");
    a->AddTransition("B", Flag(&Flags::ToB));
    b->AddTransition("A", Flag(&Flags::ToC));
    machine.EnterState();
    EXPECT_TRUE(loop.NeedsNextFrame()) << "the new states wait for their first check";
    // The limit of three turns a machine that keeps asking for frames into a failed expectation
    // instead of an endless loop.
    for (int i = 0; i < 3 && loop.NeedsNextFrame(); ++i) Tick();
    EXPECT_FALSE(loop.NeedsNextFrame()) << "nothing can change the flags until an event or a timer";

    // The delay of 0.1 seconds is about six frames of 1/60. The loop has to ask for frames during
    // the wait and for one more check after the flag goes up.
    platform::DelayManager::GetInstance().DelayCallBack(0.1f, [&] { flags.toB = true; });
    int frames = 0;
    while (loop.NeedsNextFrame() && frames < 100) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(machine.CurrentState(), b) << "stepped while needed, the loop saw the flag before sleeping";
    EXPECT_LT(frames, 100);

    // Lowered first, because a raised toB would send the machine from A straight back to B on a
    // later check.
    flags.toB = false;
    loop.RequestFrame();  // a tap woke the window
    flags.toC = true;     // and its handler raised a flag
    frames = 0;
    while (loop.NeedsNextFrame() && frames < 100) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(machine.CurrentState(), a);
}
