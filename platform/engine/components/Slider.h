#pragma once
// A value on a track (volume, speed): pressing on the track puts the value under the finger and a drag
// takes it along. The value lies in [min, max], in whole steps when asked. The fill child ("Fill") is
// stretched from the track's left edge to the value and the handle child ("Handle") sits on it, both
// through their anchors, so sliced pictures keep their edges. A mostly vertical drag belongs to the
// scroll area the slider sits in, as with switches.
#include <string>

#include "platform/core/Listeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/components/VerticalDragHandOff.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;
class ScrollArea;

class Slider : public Component,
               public PointerDownHandler,
               public BeginDragHandler,
               public DragHandler,
               public EndDragHandler {
public:
    std::string_view KindName() const override { return "Slider"; }

    float Value() const { return value; }
    // Brought into [min, max] (and to a whole step); listeners hear a change only.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    Listeners<float>& OnValueChanged() { return onValueChanged; }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // A range with max below min is turned round; the value is kept within it.
    void SetRange(float least, float most);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // 0 at min, 1 at max.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    // The value under a canvas point on the track.
    void SetValueFromPoint(Vec2 canvasPoint);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    void SetFillPath(std::string path) { fillPath = std::move(path); }
    void SetHandlePath(std::string path) { handlePath = std::move(path); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override { ShowValue(); }

private:
    float Settle(float wanted) const;
    void Apply(float wanted, bool notify);
    void ShowValue();
    bool CanReact() const;

    Listeners<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    std::string fillPath = "Fill";
    std::string handlePath = "Handle";
    VerticalDragHandOff handOff;
};

}  // namespace platform
