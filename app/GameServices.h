#pragma once
// Joins the game's services to the platform and to each other at start-up: where the device language,
// version and screen come from, how settings reach the clock and the sound, which components
// templates may name, and the hooks the rules call into the higher layers.
#include <optional>
#include <string>

namespace app {

struct GameServiceOptions {
    std::optional<std::string> languageCode;  // --lang: stands in for the device's language
    bool analyticsFile = true;                // --no-analytics-file turns the events file off
};

void ConnectGameServices(const GameServiceOptions& options);

}  // namespace app
