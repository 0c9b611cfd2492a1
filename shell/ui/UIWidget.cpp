/*
 * Looks up an element's parts once, in Awake, and keeps the pointers for the accessors. A part the
 * element lacks stays null, so callers must check, and a part added after Awake is not seen.
 */
#include "shell/ui/UIWidget.h"

namespace ui {

void UIWidget::Awake() {
    platform::Element& e = GetElement();
    text = e.GetComponent<platform::Text>();
    image = e.GetComponent<platform::Image>();
    rawImage = e.GetComponent<platform::RawImage>();
    button = e.GetComponent<platform::Button>();
    inputField = e.GetComponent<platform::InputField>();
    toggle = e.GetComponent<platform::Toggle>();
    switchControl = e.GetComponent<platform::Switch>();
    slider = e.GetComponent<platform::Slider>();
    dropdown = e.GetComponent<platform::Dropdown>();
    scrollbar = e.GetComponent<platform::Scrollbar>();
    scrollRect = e.GetComponent<platform::ScrollArea>();
    canvasGroup = e.GetComponent<platform::FadeGroup>();
}

}  // namespace ui
