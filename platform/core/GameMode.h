#pragma once
// The kind of game: the settings hold the mode of the next game and the table state plays it. It sits
// here because the rules and the settings may both include platform/core and nothing of each other.
// The int values are stored and dispatched on (statistics, analytics).
#include <cstdint>

namespace platform {

enum class GameMode : std::int32_t { Belote = 0, Coinche = 1 };

}  // namespace platform
