#pragma once
// A switch inside the settings list: where the finger lifts decides its side, as if it had been
// pressed there, and the pressed look goes as the finger lifts.
#include "platform/engine/components/Switch.h"

namespace shell {

class ChidlSlider : public platform::Switch, public platform::PointerDownHandler, public platform::PointerUpHandler {
public:
    std::string_view KindName() const override { return "ChidlSlider"; }

    static constexpr float kPressedScale = 0.94f;

    bool Pressed() const { return pressed; }

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

private:
    void ClearPressedLook();
    bool pressed = false;
};

}  // namespace shell
