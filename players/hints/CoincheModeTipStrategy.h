#pragma once
// The hall's one-time pointer at the game-mode setting, for a returning player who never tried
// Coinche. Once dismissed through the settings button, a stored key keeps it away for good.
#include <functional>

namespace platform {
class Element;
}

namespace players {

class CoincheModeTipStrategy {
public:
    // The player's count of Coinche games played, kept by the statistics (handed in by the app).
    // Without it nobody can tell the player never played Coinche, so no hint shows.
    static void SetCoincheGamesPlayedSource(std::function<int()> source);

    // A returning player (the new-player key present and not 0), no dismissal stored, no Coinche game.
    static bool shouldTipCoinche();
    // Unfolds the hint sideways when it should show; leaves it hidden otherwise.
    static void ShowTipCoinche(platform::Element& rectTransform);
    // When the hint shows: remembers the dismissal and folds it away.
    static void OffTipCoinche(platform::Element& rectTransform);

    static constexpr double kFoldSeconds = 0.4;
};

}  // namespace players
