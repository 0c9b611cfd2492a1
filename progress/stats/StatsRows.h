#pragma once
// The profile's statistics rows of one mode, as texts: counts or "—" for none, ratios as percentages
// with two decimals ("0.00%" for none), averages with two decimals or "—".
#include <array>
#include <string>

#include "progress/stats/PlayerStatsSet.h"

namespace progress {

// Row order: games played, finished, won, win ratio, hands completed, current streak, longest streak,
// best score, contracts taken, contracts won, capots won, capots taken, Belote-Rebelote, hands in
// attack, success in attack, average attack points, hands in defence, success in defence, average
// defence points.
std::array<std::string, 19> StatsRows(const PlayerStatsSet& set);

}  // namespace progress
