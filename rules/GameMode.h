#pragma once
// The kind of game being played; the table state gets it from the settings when a game starts.
#include <cstdint>

namespace rules {

enum class GameMode : std::int32_t { Belote = 0, Coinche = 1 };

}  // namespace rules
