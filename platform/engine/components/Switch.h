#pragma once
// A two-position switch (sound on/off): a tap flips it and its knob slides to the other end; a
// sideways drag takes the knob along and leaves it on the side the finger lifts. A mostly vertical
// drag belongs to the scroll area the switch sits in, so settings lists scroll through their
// switches. The background can take a colour per position.
#include <optional>
#include <string>

#include "platform/core/Listeners.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/components/VerticalDragHandOff.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;

class ScrollArea;

class Switch : public Component,
               public PointerClickHandler,
               public BeginDragHandler,
               public DragHandler,
               public EndDragHandler {
public:
    std::string_view KindName() const override { return "Switch"; }

    bool IsOn() const { return isOn; }
    // Slides the knob over a short real-time glide; SetIsOnWithoutNotify jumps there.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return onValueChanged; }
    // 0 off, 1 on, as the settings store it.
    int Value() const { return isOn ? 1 : 0; }
    // On when the canvas point lies right of the track's centre.
    void SetIsOnFromPoint(Vec2 canvasPoint);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The knob child, found by path below this element ("Knob" unless set).
    void SetKnobPath(std::string path) { knobPath = std::move(path); }
    // Knob x positions (anchored) for off and on; unset, they are the two ends of the track.
    void SetKnobPositions(float offX, float onX) {
        knobOff = offX;
        knobOn = onX;
    }
    void SetTrackColors(const Color& off, const Color& on) {
        trackOff = off;
        trackOn = on;
    }
    float KnobX() const;

    static constexpr double SlideSeconds = 0.15;

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Update(const GameClock& clock) override;

private:
    Element* Knob() const;
    float TargetX() const;
    void ApplyTrackColor();

    Listeners<bool> onValueChanged;
    bool isOn = false;
    bool interactable = true;
    std::string knobPath = "Knob";
    std::optional<float> knobOff, knobOn;
    std::optional<Color> trackOff, trackOn;
    bool CanReact() const;

    VerticalDragHandOff handOff;
    float slideFrom = 0;
    double slideElapsed = SlideSeconds;
};

}  // namespace platform
