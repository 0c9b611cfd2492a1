#pragma once
// How the table state moves the game state machine: it only sets flags, the machine follows.
// The flow's state machine implements it.
#include "rules/GameFlag.h"

namespace rules {

class GameFlagSink {
public:
    virtual ~GameFlagSink() = default;
    virtual void SetFlag(GameFlag flag, bool value) = 0;
};

}  // namespace rules
