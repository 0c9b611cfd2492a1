#pragma once
// The human player's lifetime statistics, one set per mode, kept in memory for the run and written to
// the mode's file when a game starts, after every scored deal and when a game ends. The dispatching
// operations act on the set of GameConst's current mode.
#include <functional>

#include "progress/stats/PlayerStatsSet.h"
#include "progress/stats/StatsFile.h"

namespace progress {

// What the statistics need from the table state of the deal being counted.
struct StatsTableFacts {
    int takerSeat = -1;  // GameController.hasTrumpCardPlayerIndex
    int UsWinRoudNum = 0;
    int TheirWinRoudNum = 0;

    // Read from the table state (GameController).
    static StatsTableFacts FromTable();
};

class PlayerStatsInfo {
public:
    static PlayerStatsSet& Belote();
    static PlayerStatsSet& Coinche();
    // The current mode's set; nothing for a mode value outside Belote and Coinche.
    static PlayerStatsSet* Current();

    // Where the table facts come from; by default the table state itself. Tests hand in their own.
    static void SetTableFactsProvider(std::function<StatsTableFacts()> provider);

    static void StatsInfoRead_Belote();
    static void StatsInfoRead_Coinche();
    static void LoadData();
    // Saves answer whether the file was written; a failed one is tried again later (PendingSaves).
    static bool StatsInfoSave_Belote();
    static bool StatsInfoSave_Coinche();
    static bool SaveData();

    static void Update_GameStart();
    static void Update_GameEnd(bool isWin, int score);
    static void Update_ContractsTaken(bool isOurTaken);
    static void Update_BeloteRebelote();
    static void Update_RoundEnd(bool isOurTaken, bool isWin, int score);

    // The per-set rules, for any set.
    static void GameEnd(PlayerStatsSet& set, bool isWin, int score);
    static void ContractsTaken(PlayerStatsSet& set, bool isOurTaken, const StatsTableFacts& facts);
    static void RoundEnd(PlayerStatsSet& set, bool isOurTaken, bool isWin, int score, const StatsTableFacts& facts);
};

}  // namespace progress
