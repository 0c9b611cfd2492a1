/*
 * Runs a set of named states as one state. Its update action, called by MonoHelper, asks the
 * current state for a target and passes it to Transition, which exits the old state and enters the
 * new one. A set currentState also marks the machine as started: AddState and RemoveState refuse
 * while it is there.
 */
#include "flow/fsm/StateMachine.h"

#include "platform/core/Log.h"

namespace NewThemeFrame::FSM {

StateMachine::StateMachine(std::string name) : State(std::move(name)) {
    OnStateUpdate = StateAction(this, &StateMachine::CheckCurrentStateTransition);
}

StateMachine::~StateMachine() = default;

State* StateMachine::AddState(const std::string& name) { return AddState(std::make_shared<State>(name)); }

State* StateMachine::AddState(std::shared_ptr<State> state) {
    if (currentState) {
        platform::LogError("当前状态机已经启动，无法再添加状态！");
        return nullptr;
    }
    if (!state) return nullptr;
    auto [it, added] = controlledStates.try_emplace(state->StateName(), state);
    if (added && !defaultState) defaultState = state;
    return it->second.get();
}

void StateMachine::RemoveState(const std::string& name) {
    if (currentState) {
        platform::LogError("当前状态机已经启动，无法再移除状态！");
        return;
    }
    controlledStates.erase(name);
}

State* StateMachine::FindState(const std::string& name) const {
    auto it = controlledStates.find(name);
    return it == controlledStates.end() ? nullptr : it->second.get();
}

// The machine joins the driver's list before its default state does, so its check runs ahead of
// that state's update. Without a default it runs with no current state.
void StateMachine::EnterState() {
    State::EnterState();
    if (defaultState) {
        currentState = defaultState;
        currentState->EnterState();
    }
}

// The reverse of entering: nested machines leave from the innermost outwards.
void StateMachine::ExitState() {
    if (currentState) currentState->ExitState();
    currentState.reset();
    State::ExitState();
}

void StateMachine::CheckCurrentStateTransition(State&) {
    if (!currentState) return;
    const std::shared_ptr<State> checked = currentState;  // kept alive while its conditions run
    if (std::optional<std::string> target = checked->CheckTransition()) Transition(*target);
}

void StateMachine::Transition(const std::string& targetStateName) {
    auto it = controlledStates.find(targetStateName);
    if (it == controlledStates.end()) {
        platform::LogError("状态过渡绑定出现错误！请检测" + (currentState ? currentState->StateName() : std::string()) +
                           "与" + targetStateName + "的过渡绑定是否出错...");
        return;
    }
    // Holds the target before exit actions run, so the iterator is not needed after them.
    const std::shared_ptr<State> target = it->second;
    if (currentState) currentState->ExitState();
    currentState = target;
    currentState->EnterState();
    // Reads currentState, not targetStateName: if an enter action has already moved the machine
    // on, the later state's name is published.
    if (publishStateName) publishStateName(currentState->StateName());
}

}  // namespace NewThemeFrame::FSM
