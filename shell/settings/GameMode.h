#pragma once
// The mode of the next game; its int values are part of the analytics and statistics dispatch.
namespace shell {

enum class GameMode { Belote = 0, Coinche = 1 };

}  // namespace shell
