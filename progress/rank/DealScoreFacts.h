#pragma once
// The table state that decides a deal's result for the human's side.
#include "platform/core/GameMode.h"

namespace progress {

struct DealScoreFacts {
    platform::GameMode mode = platform::GameMode::Belote;
    int UsRoundScoreNow = 0;
    int UsBeloteScore = 0;
    int TheirRoundScoreNow = 0;
    int TheirBeloteScore = 0;
    int contractValue = 0;  // Coinche: GameDefine.CoincheScoreOptionsValue[bidScore]

    // Read from the table state (GameController) and the mode setting.
    static DealScoreFacts FromTable();
};

}  // namespace progress
