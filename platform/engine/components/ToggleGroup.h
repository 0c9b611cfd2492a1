#pragma once
// Makes the toggles that belong to it exclusive: turning one on turns the others off. Unless
// switching off is allowed, the one that is on cannot be turned off by a tap.
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
public:
    std::string_view KindName() const override { return "ToggleGroup"; }

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Called by a member that was just turned on.
    void NotifyToggleOn(Toggle& toggle);
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Members() const { return members; }

protected:
    void OnDestroy() override;

private:
    std::vector<Toggle*> members;
    bool allowSwitchOff = false;
};

}  // namespace platform
