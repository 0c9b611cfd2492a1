/*
 * Formats one mode's statistics for display, choosing for each row between a number and the text
 * that stands for none.
 */
#include "progress/stats/StatsRows.h"

#include "shell/settings/NumberCulture.h"

namespace progress {
namespace {

const char* const kNone = "\u2014";

std::string Count(int value) { return value == 0 ? kNone : std::to_string(value); }

// The ratio is a fraction, so 0.625 is shown as 62.50 and a percent sign in the culture's number
// format; the text for none is fixed.
std::string Percent(float ratio, bool shown) {
    return shown ? shell::NumberCulture::FormatN2(static_cast<double>(ratio) * 100.0) + "%" : "0.00%";
}

std::string Average(float value) { return value == 0 ? kNone : shell::NumberCulture::FormatN2(value); }

}  // namespace

// Two of the set's 21 fields, the success counts in attack and defence, have no row of their own
// and show just through their ratios.
std::array<std::string, 19> StatsRows(const PlayerStatsSet& s) {
    return {Count(s.gamePlay),
            Count(s.gameFinished),
            Count(s.gameWon),
            Percent(s.winRatio, s.gameWon != 0),
            Count(s.handsCompeleted),
            Count(s.currentWinningStreak),
            Count(s.longestWinningStreak),
            Count(s.bestScore),
            Count(s.contractsTaken),
            Count(s.contractsWon),
            Count(s.capotsWon),
            Count(s.takenCapots),
            Count(s.beloteRebelote),
            Count(s.handsInAttack),
            Percent(s.successInAttack, s.successInAttack != 0),
            Average(s.averageAttackPoints),
            Count(s.handsInDefence),
            Percent(s.successInDefence, s.successInDefence != 0),
            Average(s.averageDefencePoints)};
}

}  // namespace progress
