#pragma once
// A state that owns named sub-states, enters its default one (the first ever added) when it is
// entered, and once per tick moves to the first target whose conditions hold. A machine is a state,
// so machines nest.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flow/fsm/State.h"

namespace NewThemeFrame::FSM {

class StateMachine : public State {
public:
    explicit StateMachine(std::string name);
    ~StateMachine() override;

    // Both answer the state now held under that name (the earlier one when the name was taken), or
    // null when the machine is running and refuses.
    State* AddState(const std::string& name);
    State* AddState(std::shared_ptr<State> state);
    void RemoveState(const std::string& name);
    State* FindState(const std::string& name) const;

    void EnterState() override;
    void ExitState() override;

    // The machine's per-tick action.
    void CheckCurrentStateTransition(State& state);
    void Transition(const std::string& targetStateName);

    State* CurrentState() const { return currentState.get(); }
    State* DefaultState() const { return defaultState.get(); }

    // Told the new current state's name after every transition (the game machine keeps it).
    void SetStateNamePublisher(std::function<void(const std::string&)> publisher) {
        publishStateName = std::move(publisher);
    }

private:
    std::map<std::string, std::shared_ptr<State>> controlledStates;
    std::shared_ptr<State> defaultState;
    std::shared_ptr<State> currentState;
    std::function<void(const std::string&)> publishStateName;
};

}  // namespace NewThemeFrame::FSM
