#pragma once
// Declarations the game knows by name; only belote is ever announced and scored.
#include <cstdint>

namespace rules {

enum class Declaration : std::int32_t { Square = 0, Quinte = 1, Quarte = 2, Tierce = 3, Belote = 4 };

}  // namespace rules
