/*
 * Keeps a state's transitions as an ordered list of target names, each with its own conditions,
 * and refuses to edit them while isRun is set. EnterState puts the state on MonoHelper's list and
 * ExitState takes it off, so the two must be paired. CheckTransition only answers with a target;
 * moving there is left to the caller, the state machine.
 */
#include "flow/fsm/State.h"

#include <algorithm>

#include "flow/fsm/MonoHelper.h"
#include "platform/core/DelegeteTool.h"
#include "platform/core/Log.h"

namespace NewThemeFrame::FSM {

State::State(std::string name) : stateName(std::move(name)) {}

// The HasInstance test keeps a late destruction from creating a driver merely to remove something
// from it.
State::~State() {
    // A state destroyed while active must not stay on the driver's list.
    if (MonoHelper::HasInstance()) MonoHelper::GetInstance().RemoveUpdateEventState(this);
}

// The pointer goes into transitions, so it holds only until that list next changes.
std::vector<Condition>* State::FindTransition(const std::string& targetStateName) {
    auto it = std::find_if(transitions.begin(), transitions.end(),
                           [&](const auto& t) { return t.first == targetStateName; });
    return it == transitions.end() ? nullptr : &it->second;
}

void State::AddTransition(const std::string& targetStateName, Condition condition) {
    if (isRun) {
        platform::LogError("当前状态已启动，无法添加新的过渡");
        return;
    }
    if (!condition) {
        platform::LogError("AddTransition to " + targetStateName + " without a condition: ignored");
        return;
    }
    std::vector<Condition>* existing = FindTransition(targetStateName);
    if (!existing) {
        transitions.emplace_back(targetStateName, std::vector<Condition>{std::move(condition)});
        return;
    }
    // Conditions for one target add up and must all hold; one that is already there is not added
    // again.
    if (platform::DelegeteTool::DelegateContainsMethod(*existing, condition)) return;
    existing->push_back(std::move(condition));
}

void State::DeleteTransition(const std::string& targetStateName) {
    if (isRun) {
        platform::LogError("当前状态已启动，无法删除过渡");
        return;
    }
    std::erase_if(transitions, [&](const auto& t) { return t.first == targetStateName; });
}

void State::RemoveTransitionConditions(const std::string& targetStateName, const Condition& condition) {
    if (isRun) {
        platform::LogError("当前状态已启动，无法移除过渡");
        return;
    }
    std::vector<Condition>* existing = FindTransition(targetStateName);
    if (!existing) {
        platform::LogError("过渡不存在...");
        return;
    }
    auto it = std::find(existing->begin(), existing->end(), condition);
    if (it == existing->end()) {
        platform::LogError("条件不存在于过渡中...");
        return;
    }
    // Taking out the last condition leaves the target listed with an empty list, which never
    // holds.
    existing->erase(it);
}

void State::ReplaceTransition(const std::string& targetStateName, Condition condition) {
    if (isRun) {
        platform::LogError("当前状态已启动，无法替换过渡");
        return;
    }
    if (!condition) {
        platform::LogError("ReplaceTransition to " + targetStateName + " without a condition: ignored");
        return;
    }
    // An existing target keeps its place, and so its priority in CheckTransition; a new one goes
    // last.
    if (std::vector<Condition>* existing = FindTransition(targetStateName)) {
        *existing = {std::move(condition)};
        return;
    }
    transitions.emplace_back(targetStateName, std::vector<Condition>{std::move(condition)});
}

std::optional<std::string> State::CheckTransition() {
    // Conditions are game code: walk by index over copies, so one that edits this (idle) state's
    // transitions cannot pull the list from under the walk.
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        auto [target, condition] = transitions[i];
        if (MeetConditions(condition)) return target;
    }
    return std::nullopt;
}

bool State::MeetConditions(const std::vector<Condition>& condition) {
    if (condition.empty()) return false;
    bool all = true;
    // The call stands left of &&, so short-circuiting cannot skip it: with results false, true the
    // second still runs and the answer stays false.
    for (const Condition& function : condition) all = function() && all;  // every function is called
    return all;
}

// Enter actions run before isRun is set, so they may still edit this state's transitions.
void State::EnterState() {
    OnStateEnter.Invoke(*this);
    MonoHelper::GetInstance().AddUpdateEventState(this);
    platform::LogInfo("加入过渡检测" + stateName);
    isRun = true;
}

// Exit actions run while isRun is still set, so edits to the transitions are refused until they
// are done.
void State::ExitState() {
    MonoHelper::GetInstance().RemoveUpdateEventState(this);
    OnStateExit.Invoke(*this);
    isRun = false;
}

}  // namespace NewThemeFrame::FSM
