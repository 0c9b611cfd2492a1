/*
 * Sorts by descending display key under the trump captured at construction; subtracting x's key
 * from y's puts higher keys first.
 */
#include "rules/CardsComparer.h"

#include "rules/CardStrength.h"
#include "rules/GameController.h"

namespace rules {

CardsComparer::CardsComparer() : trumpSuit(GameController::GetInstance().trumpSuit) {}

int CardsComparer::Compare(const Card& x, const Card& y) const {
    return DisplayKey(y, trumpSuit) - DisplayKey(x, trumpSuit);
}

}  // namespace rules
