#pragma once
// The game state machine's flags that the table state raises and clears.
#include <cstdint>

namespace rules {

enum class GameFlag : std::int32_t {
    isInit,
    isGame,
    isPlay,
    isSettleScore,
    isNextGame,
    isOver,
    isNewGame,
    isPlayerTurn,
    isAiTurn,
};

}  // namespace rules
