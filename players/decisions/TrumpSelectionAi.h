#pragma once
// A computer seat's answer in the Belote trump selection: take the turned card's suit in the first
// pass, name a suit in the second, or pass. It weighs its cards by their points as trumps. It only
// decides; the round driver applies the answer.
#include "rules/AuctionCall.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"

namespace players {

class TrumpSelectionAi {
public:
    explicit TrumpSelectionAi(const rules::GameController& table) : table(table) {}

    // The seat's answer for the current pass (`SelectRound`), its per-suit view rebuilt first:
    // Pass, Take (first pass) or Suit (second pass).
    rules::AuctionCall AiSelectResult(rules::PlayerInfo& seat, const rules::Card& card) const;

    // Pass test, on the seat's current per-suit view: first pass below 34 points with the turned
    // card, second pass no suit reaching 34.
    bool isPassSelectTrumpCard(const rules::PlayerInfo& seat, const rules::Card& card) const;

    // Second pass: the suit with the largest sum of trump ranks, the first in the view on a tie;
    // Default for an empty hand.
    static rules::CardSuit AiSelectBestTrumpCardInDic(const rules::PlayerInfo& seat);

private:
    const rules::GameController& table;
};

}  // namespace players
