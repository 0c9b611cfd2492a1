#pragma once
// What the game's templates may hold and which screen each module is: the component kinds beyond the
// engine's own, and the screen component UIManager gives each module it makes by name. The templates
// test registers the same, so it checks exactly what the game loads.
namespace app {

void RegisterScreenModules();

}  // namespace app
