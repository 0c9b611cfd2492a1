#pragma once
// Orders cards by trick strength: the first card's strength minus the second's. Built from the live
// table's trump and lead suit, or from given ones.
#include "rules/Card.h"

namespace rules {

class PersonHeightComparer {
public:
    PersonHeightComparer();  // the table's current trumpSuit and leadCardSuit
    PersonHeightComparer(CardSuit trumpSuit, CardSuit leadSuit) : trumpSuit(trumpSuit), leadSuit(leadSuit) {}

    int Compare(const Card& x, const Card& y) const;
    int operator()(const Card& x, const Card& y) const { return Compare(x, y); }

private:
    CardSuit trumpSuit;
    CardSuit leadSuit;
};

}  // namespace rules
