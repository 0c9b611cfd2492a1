#pragma once
// A pressable control: a tap on it calls its click listeners while it is interactable. Its target
// graphic (the element's own graphic unless set) darkens while pressed and greys out when disabled.
#include "platform/core/Listeners.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PressHoverHandler {
public:
    std::string_view KindName() const override { return "Button"; }

    Listeners<>& OnClick() { return onClick; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable itself and not held back by a fade group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    static constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPressHover(bool over) override;

protected:
    void Awake() override;
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override;
    void Update(const GameClock&) override { RefreshLook(); }

private:
    void RefreshLook();

    Listeners<> onClick;
    bool interactable = true;
    bool pressed = false;  // held down and the pointer over it
    Graphic* targetGraphic = nullptr;
    LifeWatch targetWatch;
};

}  // namespace platform
