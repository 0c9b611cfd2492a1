/*
 * Keeps a list of toggles it does not own and, when one reports being on, turns off the other
 * members that are on.
 */
#include "platform/engine/components/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/components/Toggle.h"

namespace platform {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(members.begin(), members.end(), &toggle) == members.end()) members.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(members, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Turning a member off runs its listeners, which may change the membership; the copy keeps the
    // loop's iterators valid.
    const std::vector<Toggle*> snapshot = members;
    for (Toggle* other : snapshot)
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : members)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::OnDestroy() {
    const std::vector<Toggle*> snapshot = members;
    // Cleared so that no member calls into a destroyed group later.
    for (Toggle* t : snapshot) t->group = nullptr;
    members.clear();
}

}  // namespace platform
