/*
 * Holds an on/off state, shows it as the alpha of a graphic and reports it to an optional group.
 * Taps and both setters meet in Apply, which updates state and graphic, has the group turn the
 * others off, and only then tells its own listeners.
 */
#include "platform/engine/components/Toggle.h"

#include "platform/engine/Element.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Graphic.h"
#include "platform/engine/components/ToggleGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (isOn == on) {
        RefreshGraphic();
        return;
    }
    isOn = on;
    RefreshGraphic();
    // The others are turned off with notification, even when this toggle was set quietly.
    if (on && group) group->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

bool Toggle::IsInteractable() const {
    return interactable && FadeGroup::AllowsInteraction(GetElement());
}

void Toggle::SetGraphic(Graphic* g) {
    graphic = g;
    graphicWatch = g ? g->Watch() : LifeWatch();
    RefreshGraphic();
}

Graphic* Toggle::GetGraphic() const {
    return graphic && !Expired(graphicWatch) ? graphic : nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group == newGroup) return;
    if (group) group->Unregister(*this);
    group = newGroup;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on displaces the member that was on.
        if (isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (group && isOn && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    RefreshGraphic();
}

void Toggle::OnDestroy() {
    // Leaves the group so that its list keeps no pointer to a destroyed toggle.
    SetGroup(nullptr);
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = GetGraphic()) g->SetStateAlpha(isOn ? 1.0f : 0.0f);
}

}  // namespace platform
