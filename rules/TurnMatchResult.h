#pragma once
// A deal's result for the human's side, which the experience award and the losing streak follow.
// Belote: more points wins, fewer loses, equal hangs. Coinche: a win needs more points than the other
// side and more than the contract's value, whoever held it; Coinche never hangs.
#include "platform/core/GameMode.h"
#include "platform/core/TurnMatchResult.h"

namespace rules {

using platform::TurnMatchResult;

// `us` and `them` are each side's card points with its belote; `contractValue` is Coinche's.
constexpr TurnMatchResult DealResultForUs(platform::GameMode mode, int us, int them, int contractValue) {
    if (mode == platform::GameMode::Coinche) return us > them && us > contractValue ? TurnMatchResult::WIN : TurnMatchResult::LOSE;
    if (us > them) return TurnMatchResult::WIN;
    if (us < them) return TurnMatchResult::LOSE;
    return TurnMatchResult::HANGING;
}

}  // namespace rules
