#pragma once
// A state of a polled state machine: a name, enter and exit events, an optional per-tick update action
// and named transitions. A transition's condition is a list of functions that must all hold; the
// machine checks them once per tick and follows the first transition, in the order they were added,
// whose condition holds. Transitions can be changed only while the state is not running.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/fsm/StateEvent.h"
#include "platform/core/Delegate.h"

namespace NewThemeFrame::FSM {

using Condition = platform::Delegate<bool()>;

class State {
public:
    explicit State(std::string name);
    virtual ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    const std::string& StateName() const { return stateName; }
    bool IsRun() const { return isRun; }

    void AddTransition(const std::string& targetStateName, Condition condition);
    void DeleteTransition(const std::string& targetStateName);
    void RemoveTransitionConditions(const std::string& targetStateName, const Condition& condition);
    void ReplaceTransition(const std::string& targetStateName, Condition condition);

    // The target of the first transition whose condition holds.
    std::optional<std::string> CheckTransition();
    // Calls every function, even after one has failed, and holds only if all held. An empty condition
    // never holds.
    bool MeetConditions(const std::vector<Condition>& condition);

    virtual void EnterState();
    virtual void ExitState();

    StateEvent OnStateEnter;
    StateEvent OnStateExit;
    StateAction OnStateUpdate;

    // Target names in the order the transitions were added, and each one's functions.
    const std::vector<std::pair<std::string, std::vector<Condition>>>& Transitions() const { return transitions; }

private:
    std::vector<Condition>* FindTransition(const std::string& targetStateName);

    std::string stateName;
    bool isRun = false;
    std::vector<std::pair<std::string, std::vector<Condition>>> transitions;
};

}  // namespace NewThemeFrame::FSM
