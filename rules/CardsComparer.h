#pragma once
// Orders cards for the human's hand: negative when the first card is shown before (left of) the second.
#include "rules/Card.h"

namespace rules {

class CardsComparer {
public:
    CardsComparer();  // the table's current trumpSuit
    explicit CardsComparer(CardSuit trumpSuit) : trumpSuit(trumpSuit) {}

    int Compare(const Card& x, const Card& y) const;
    int operator()(const Card& x, const Card& y) const { return Compare(x, y); }

private:
    CardSuit trumpSuit;
};

}  // namespace rules
