/*
 * Adds two component types to the table of template readers; both readers attach their component
 * to the element first and then hand it to a stock platform field reader.
 */
#include "shell/screens/SettingInputComponents.h"

#include "platform/engine/Element.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "shell/screens/ChidlSlider.h"
#include "shell/screens/ChildScroll.h"

namespace shell {
namespace {

// The third parameter is unused, but Register is given both readers with this same signature.
void ReadChildScroll(platform::Element& e, const platform::JsonFields& f, platform::TemplateBuild&) {
    platform::ReadScrollAreaFields(*e.AddComponent<ChildScroll>(), f);
}

void ReadChidlSlider(platform::Element& e, const platform::JsonFields& f, platform::TemplateBuild&) {
    platform::ReadSwitchFields(*e.AddComponent<ChidlSlider>(), f);
}

}  // namespace

void RegisterSettingInputComponents(platform::ComponentReaders& readers) {
    readers.Register("ChildScroll", ReadChildScroll);
    readers.Register("ChidlSlider", ReadChidlSlider);
}

}  // namespace shell
