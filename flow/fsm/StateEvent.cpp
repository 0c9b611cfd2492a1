/*
 * Keeps subscribed actions in order of subscription and runs them from a copy of the list.
 */
#include "flow/fsm/StateEvent.h"

#include <algorithm>

namespace NewThemeFrame::FSM {

void StateEvent::Subscribe(StateAction action) {
    if (action) actions.push_back(std::move(action));
}

void StateEvent::Unsubscribe(const StateAction& action) {
    auto last = std::find(actions.rbegin(), actions.rend(), action);
    // A reverse iterator's base() lies one past its element, hence the extra step.
    if (last != actions.rend()) actions.erase(std::next(last).base());
}

void StateEvent::Invoke(State& state) const {
    const std::vector<StateAction> snapshot = actions;
    for (const StateAction& action : snapshot) action(state);
}

}  // namespace NewThemeFrame::FSM
