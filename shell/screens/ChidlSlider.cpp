#include "shell/screens/ChidlSlider.h"

#include "platform/engine/Element.h"

namespace shell {

void ChidlSlider::OnPointerDown(const platform::PointerEvent&) {
    if (!Interactable()) return;
    pressed = true;
    GetElement().SetLocalScale({kPressedScale, kPressedScale, 1});
}

void ChidlSlider::OnPointerUp(const platform::PointerEvent&) {
    ClearPressedLook();
}

void ChidlSlider::OnEndDrag(const platform::PointerEvent& event) {
    // The base hands a vertical drag back to the list, or puts the knob where the finger lifted.
    Switch::OnEndDrag(event);
    ClearPressedLook();
}

void ChidlSlider::ClearPressedLook() {
    if (!pressed) return;
    pressed = false;
    GetElement().SetLocalScale({1, 1, 1});
}

}  // namespace shell
