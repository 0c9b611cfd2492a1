#pragma once
// Added to every named element of a module when the module is made. It takes the element's parts once,
// so screens reach a label or a button through one map lookup and no search.
#include "platform/engine/Component.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Dropdown.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/InputField.h"
#include "platform/engine/components/RawImage.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Slider.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"

namespace ui {

class UIWidget : public platform::Component {
public:
    std::string_view KindName() const override { return "UIWidget"; }

    // The element itself carries the placement rectangle.
    platform::Element& RectTrans() const { return GetElement(); }
    platform::Text* Text() const { return text; }
    platform::Image* Image() const { return image; }
    platform::RawImage* RawImage() const { return rawImage; }
    platform::Button* Button() const { return button; }
    platform::InputField* InputField() const { return inputField; }
    platform::Toggle* Toggle() const { return toggle; }
    platform::Switch* Switch() const { return switchControl; }
    platform::Slider* Slider() const { return slider; }
    platform::Dropdown* Dropdown() const { return dropdown; }
    platform::Scrollbar* Scrollbar() const { return scrollbar; }
    platform::ScrollArea* ScrollRect() const { return scrollRect; }
    platform::FadeGroup* MyCanvasGroup() const { return canvasGroup; }

protected:
    void Awake() override;

private:
    platform::Text* text = nullptr;
    platform::Image* image = nullptr;
    platform::RawImage* rawImage = nullptr;
    platform::Button* button = nullptr;
    platform::InputField* inputField = nullptr;
    platform::Toggle* toggle = nullptr;
    platform::Switch* switchControl = nullptr;
    platform::Slider* slider = nullptr;
    platform::Dropdown* dropdown = nullptr;
    platform::Scrollbar* scrollbar = nullptr;
    platform::ScrollArea* scrollRect = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
};

}  // namespace ui
