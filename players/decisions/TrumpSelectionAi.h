#pragma once
// A computer seat's answer in the Belote trump selection: take the turned card's suit in the first
// pass, name a suit in the second, or pass. It weighs its cards by their points as trumps.
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"

namespace players {

class DecisionView;

class TrumpSelectionAi {
public:
    // `view` may be null (headless simulations): nothing is shown and the dealer is not told.
    TrumpSelectionAi(rules::GameController& table, DecisionView* view) : table(table), view(view) {}

    // The seat's answer for the current pass (`SelectRound`); true when it took.
    bool AiSelectResult(rules::PlayerInfo& seat, const rules::Card& card);

    // Pass test, on the seat's current per-suit view: first pass below 34 points with the turned
    // card, second pass no suit reaching 34.
    bool isPassSelectTrumpCard(const rules::PlayerInfo& seat, const rules::Card& card) const;

    // Second pass: the suit with the largest sum of trump ranks, the first in the view on a tie;
    // Default for an empty hand.
    static rules::CardSuit AiSelectBestTrumpCardInDic(const rules::PlayerInfo& seat);

private:
    rules::GameController& table;
    DecisionView* view;
};

}  // namespace players
