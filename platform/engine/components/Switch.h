#pragma once
// A two-position switch (sound on/off): a tap flips it and its knob slides to the other end. The
// background can take a colour per position.
#include <optional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Listeners.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;

class Switch : public Component, public PointerClickHandler {
public:
    std::string_view KindName() const override { return "Switch"; }

    bool IsOn() const { return isOn; }
    // Slides the knob over a short real-time glide; SetIsOnWithoutNotify jumps there.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return onValueChanged; }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The knob child, found by path below this element ("Knob" unless set).
    void SetKnobPath(std::string path) { knobPath = std::move(path); }
    // Knob x positions (anchored) for off and on; unset, they are the two ends of the track.
    void SetKnobPositions(float offX, float onX) { knobOff = offX; knobOn = onX; }
    void SetTrackColors(const Color& off, const Color& on) { trackOff = off; trackOn = on; }
    float KnobX() const;

    static constexpr double SlideSeconds = 0.15;

    void OnPointerClick(const PointerEvent& event) override;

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
    float slideFrom = 0;
    double slideElapsed = SlideSeconds;
};

}  // namespace platform
