#pragma once
// When the rating prompt comes up: after the player's first, third and seventh finished game, never
// again once the player has rated (or declined at the third showing).
namespace services {

class RateStrategy {
public:
    // Called a second after the game-over screen opens. finishedGames counts both modes' finished
    // games, which the statistics (a higher layer) know.
    static void TryShowRateDialog(bool gameEnd, int finishedGames);
    static bool ShouldShowRateDialog(int gameCount);

    static int GetShowRateCount();
    static void SetShowRateCount(int count);
    static bool GetHasRated();
    static void SetHasRated();
};

}  // namespace services
