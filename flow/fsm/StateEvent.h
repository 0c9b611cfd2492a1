#pragma once
// The enter and exit events of a state: actions subscribe and unsubscribe; each receives the state.
#include <vector>

#include "platform/core/Delegate.h"

namespace NewThemeFrame::FSM {

class State;
using StateAction = platform::Delegate<void(State&)>;

class StateEvent {
public:
    // An action may be subscribed more than once; it then runs once per subscription.
    void Subscribe(StateAction action);
    // Takes out the last subscription of that action, if any.
    void Unsubscribe(const StateAction& action);
    StateEvent& operator+=(StateAction action) {
        Subscribe(std::move(action));
        return *this;
    }
    StateEvent& operator-=(const StateAction& action) {
        Unsubscribe(action);
        return *this;
    }

    // Runs the actions subscribed when it starts; an action may (un)subscribe others meanwhile.
    void Invoke(State& state) const;
    bool Empty() const { return actions.empty(); }
    int Count() const { return static_cast<int>(actions.size()); }

private:
    std::vector<StateAction> actions;
};

}  // namespace NewThemeFrame::FSM
