#pragma once
// An on/off control. A tap flips it (within a group: turns it on); the check mark graphic shows the
// state and the value-changed listeners hear every change.
#include "platform/core/Listeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Graphic;
class ToggleGroup;

class Toggle : public Component, public PointerClickHandler {
public:
    std::string_view KindName() const override { return "Toggle"; }

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return onValueChanged; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const;

    void SetGraphic(Graphic* graphic);
    Graphic* GetGraphic() const;
    ToggleGroup* Group() const { return group; }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    void RefreshGraphic();

    Listeners<bool> onValueChanged;
    bool isOn = false;
    bool interactable = true;
    Graphic* graphic = nullptr;
    LifeWatch graphicWatch;
    ToggleGroup* group = nullptr;
};

}  // namespace platform
