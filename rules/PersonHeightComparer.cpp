/*
 * Subtracts two cards' trick strengths under a trump and lead suit copied at construction, so
 * later table changes do not reach an existing comparer.
 */
#include "rules/PersonHeightComparer.h"

#include "rules/CardStrength.h"
#include "rules/GameController.h"

namespace rules {

PersonHeightComparer::PersonHeightComparer()
    : trumpSuit(GameController::GetInstance().trumpSuit), leadSuit(GameController::GetInstance().leadCardSuit) {}

int PersonHeightComparer::Compare(const Card& x, const Card& y) const {
    return TrickStrength(x, trumpSuit, leadSuit) - TrickStrength(y, trumpSuit, leadSuit);
}

}  // namespace rules
