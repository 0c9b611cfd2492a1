#pragma once
// Lets templates name the settings list's input helpers: "ChildScroll" (the fields of "ScrollArea")
// and "ChidlSlider" (the fields of "Switch"). Call once at start-up, before templates are loaded.
namespace platform {
class ComponentReaders;
}

namespace shell {

void RegisterSettingInputComponents(platform::ComponentReaders& readers);

}  // namespace shell
