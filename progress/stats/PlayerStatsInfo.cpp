/*
 * Counts games, deals, contracts and belotes in one in-memory set per mode. The Update operations
 * pick the current mode's set and pass it to the per-set rules, with facts about the table where
 * these need them; for a mode without a set they do nothing. Order matters within a deal:
 * ContractsTaken raises the hand counters that RoundEnd then divides by, and a game's start is
 * counted before its end uses that count in the win ratio.
 */
#include "progress/stats/PlayerStatsInfo.h"

#include <algorithm>
#include <limits>

#include "platform/core/Singleton.h"
#include "rules/GameController.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/NumberText.h"

namespace progress {
namespace {

struct StatsState {
    PlayerStatsSet belote;
    PlayerStatsSet coinche;
    std::function<StatsTableFacts()> tableFacts;
};

StatsState& State() { return platform::Singleton<StatsState>::GetInstance(); }

// The provider is asked anew on each call, so the facts are those of the moment of counting; an
// empty function brings back the table itself.
StatsTableFacts TableFacts() { return State().tableFacts ? State().tableFacts() : StatsTableFacts::FromTable(); }

// Counters from a hand-edited file may sit at the top of the range; they stop there.
void Increment(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

// Running mean over n deals, this deal's score included, in float arithmetic.
float RunningMean(float mean, int n, int score) {
    if (n <= 0) return mean;
    // The count n already includes this deal, so the old mean stands for n - 1 deals: a mean of 80
    // over two deals and a third score of 110 give (80 * 2 + 110) / 3 = 90. With n at 0 the guard
    // above leaves the mean alone and avoids a division by zero.
    return (mean * static_cast<float>(n - 1) + static_cast<float>(score)) / static_cast<float>(n);
}

}  // namespace

StatsTableFacts StatsTableFacts::FromTable() {
    const rules::GameController& table = rules::GameController::GetInstance();
    return {table.hasTrumpCardPlayerIndex, table.UsWinRoudNum, table.TheirWinRoudNum};
}

PlayerStatsSet& PlayerStatsInfo::Belote() { return State().belote; }
PlayerStatsSet& PlayerStatsInfo::Coinche() { return State().coinche; }

PlayerStatsSet* PlayerStatsInfo::Current() {
    switch (shell::GameConst::GetInstance().gameMode) {
        case platform::GameMode::Belote:
            return &Belote();
        case platform::GameMode::Coinche:
            return &Coinche();
    }
    return nullptr;
}

void PlayerStatsInfo::SetTableFactsProvider(std::function<StatsTableFacts()> provider) {
    State().tableFacts = std::move(provider);
}

void PlayerStatsInfo::StatsInfoRead_Belote() { StatsFile(StatsFileKind::Belote).Read(Belote()); }
void PlayerStatsInfo::StatsInfoRead_Coinche() { StatsFile(StatsFileKind::Coinche).Read(Coinche()); }

void PlayerStatsInfo::LoadData() {
    StatsInfoRead_Belote();
    StatsInfoRead_Coinche();
}

bool PlayerStatsInfo::StatsInfoSave_Belote() { return StatsFile(StatsFileKind::Belote).Save(Belote()); }
bool PlayerStatsInfo::StatsInfoSave_Coinche() { return StatsFile(StatsFileKind::Coinche).Save(Coinche()); }

bool PlayerStatsInfo::SaveData() {
    switch (shell::GameConst::GetInstance().gameMode) {
        case platform::GameMode::Belote: return StatsInfoSave_Belote();
        case platform::GameMode::Coinche: return StatsInfoSave_Coinche();
    }
    // No set belongs to this mode, so nothing was written and no retry is recorded.
    return false;
}

void PlayerStatsInfo::Update_GameStart() {
    if (PlayerStatsSet* set = Current()) {
        Increment(set->gamePlay);
        SaveData();
    }
}

void PlayerStatsInfo::Update_GameEnd(bool isWin, int score) {
    if (PlayerStatsSet* set = Current()) {
        GameEnd(*set, isWin, score);
        SaveData();
    }
}

// This changes memory only, as does Update_BeloteRebelote; the new counts reach the file with the
// next save, normally the one in Update_RoundEnd.
void PlayerStatsInfo::Update_ContractsTaken(bool isOurTaken) {
    if (PlayerStatsSet* set = Current()) ContractsTaken(*set, isOurTaken, TableFacts());
}

void PlayerStatsInfo::Update_BeloteRebelote() {
    if (PlayerStatsSet* set = Current()) Increment(set->beloteRebelote);
}

void PlayerStatsInfo::Update_RoundEnd(bool isOurTaken, bool isWin, int score) {
    if (PlayerStatsSet* set = Current()) {
        RoundEnd(*set, isOurTaken, isWin, score, TableFacts());
        SaveData();
    }
}

void PlayerStatsInfo::GameEnd(PlayerStatsSet& set, bool isWin, int score) {
    Increment(set.gameFinished);
    set.bestScore = std::max(set.bestScore, score);
    if (isWin) {
        Increment(set.gameWon);
        Increment(set.currentWinningStreak);
    } else {
        set.currentWinningStreak = 0;
    }
    // This runs after the streak was raised or reset, so a win can set a new record at once and a
    // loss leaves the record as it was.
    set.longestWinningStreak = std::max(set.longestWinningStreak, set.currentWinningStreak);
    // The divisor is games started, not games finished, so an abandoned game lowers the ratio: 6
    // wins in 10 started games give 0.6 even if just 8 were finished.
    set.winRatio = shell::RoundedRatio(set.gameWon, set.gamePlay);
}

void PlayerStatsInfo::ContractsTaken(PlayerStatsSet& set, bool isOurTaken, const StatsTableFacts& facts) {
    Increment(set.handsCompeleted);
    if (isOurTaken) {
        Increment(set.handsInAttack);
        // Seat 0 is the human. Hands in attack count for the whole team, while contracts taken
        // count just those the human took, not the partner's.
        if (facts.takerSeat == 0) Increment(set.contractsTaken);
        // The divisor has just grown, so the ratio is renewed before the result is known: 3
        // successes in 4 attacks become 3 in 5, from 0.75 to 0.6. A lost deal therefore needs no
        // ratio update in RoundEnd, and a won one raises it again there.
        set.successInAttack = shell::RoundedRatio(set.successInAttackNum, set.handsInAttack);
    } else {
        Increment(set.handsInDefence);
        set.successInDefence = shell::RoundedRatio(set.successInDefenceNum, set.handsInDefence);
    }
}

void PlayerStatsInfo::RoundEnd(PlayerStatsSet& set, bool isOurTaken, bool isWin, int score,
                               const StatsTableFacts& facts) {
    if (isOurTaken) {
        set.averageAttackPoints = RunningMean(set.averageAttackPoints, set.handsInAttack, score);
        if (isWin) {
            Increment(set.successInAttackNum);
            set.successInAttack = shell::RoundedRatio(set.successInAttackNum, set.handsInAttack);
            if (facts.takerSeat == 0) Increment(set.contractsWon);
        }
    } else {
        set.averageDefencePoints = RunningMean(set.averageDefencePoints, set.handsInDefence, score);
        if (isWin) {
            Increment(set.successInDefenceNum);
            set.successInDefence = shell::RoundedRatio(set.successInDefenceNum, set.handsInDefence);
        }
    }
    // Eight tricks are all the tricks of a deal, so a capot counts for the side that made it,
    // whether that side was attacking or defending.
    if (facts.UsWinRoudNum == 8) Increment(set.capotsWon);
    if (facts.TheirWinRoudNum == 8) Increment(set.takenCapots);
}

}  // namespace progress
