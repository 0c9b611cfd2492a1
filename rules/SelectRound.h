#pragma once
// Phase of the Belote trump selection or of the Coinche auction.
#include <cstdint>

namespace rules {

enum class SelectRound : std::int32_t { Round01 = 0, Round02 = 1, RoundCoinche = 2, RoundSurCoinche = 3 };

}  // namespace rules
