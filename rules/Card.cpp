/*
 * Builds a card's short text from suit letter and number, adding the seat only when one is set:
 * the queen of hearts at seat 2 prints as h12@2.
 */
#include "rules/Card.h"

#include "rules/GameController.h"
#include "rules/PersonHeightComparer.h"

namespace rules {

std::string Card::Name() const { return std::string(1, SuitLetter(cardSuit)) + std::to_string(number); }

int Card::CompareTo(const Card& other) const { return PersonHeightComparer().Compare(*this, other); }

std::ostream& operator<<(std::ostream& out, const Card& card) {
    out << card.Name();
    if (card.owner >= 0) out << '@' << card.owner;
    return out;
}

}  // namespace rules
