#include "shell/screens/SettingInputComponents.h"

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "shell/screens/ChidlSlider.h"
#include "shell/screens/ChildScroll.h"

namespace shell {
namespace {

void ReadChildScroll(platform::Element& e, const platform::JsonFields& f, platform::TemplateBuild&) {
    auto* scroll = e.AddComponent<ChildScroll>();
    std::string content;
    if (f.Read("content", content)) scroll->SetContentPath(content);
    bool flag = false;
    if (f.Read("vertical", flag)) scroll->SetVertical(flag);
    if (f.Read("horizontal", flag)) scroll->SetHorizontal(flag);
    if (f.Read("inertia", flag)) scroll->SetInertia(flag);
    if (f.Read("clip", flag)) scroll->SetClipsContent(flag);
    float step = 0;
    if (f.Read("wheelStep", step)) scroll->SetWheelStep(step);
}

void ReadChidlSlider(platform::Element& e, const platform::JsonFields& f, platform::TemplateBuild&) {
    auto* slider = e.AddComponent<ChidlSlider>();
    std::string knob;
    if (f.Read("knob", knob)) slider->SetKnobPath(knob);
    float offX = 0, onX = 0;
    const bool hasOffX = f.Read("offX", offX);
    const bool hasOnX = f.Read("onX", onX);
    if (hasOffX && hasOnX) slider->SetKnobPositions(offX, onX);
    platform::Color off, on;
    const bool hasOffColor = f.Read("offColor", off);
    const bool hasOnColor = f.Read("onColor", on);
    if (hasOffColor && hasOnColor) slider->SetTrackColors(off, on);
    bool flag = false;
    if (f.Read("isOn", flag)) slider->SetIsOnWithoutNotify(flag);
    if (f.Read("interactable", flag)) slider->SetInteractable(flag);
}

}  // namespace

void RegisterSettingInputComponents(platform::ComponentReaders& readers) {
    readers.Register("ChildScroll", ReadChildScroll);
    readers.Register("ChidlSlider", ReadChidlSlider);
}

}  // namespace shell
