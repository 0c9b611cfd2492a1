#pragma once
// What the last-trick panel shows: one slot per seat with the card it played, whether that card is
// tinted as a trump, and whether it carries the winning frame.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/Card.h"

namespace rules {

struct PreviousRoundRecord {
    struct Slot {
        std::optional<Card> card;
        std::string cardName;  // picture key, "" for an empty slot
        bool trumpTint = false;
        bool winningFrame = false;
    };

    std::array<Slot, 4> slots;  // by seat

    // Seats come from the cards' owners; a card with no valid owner is logged and left out.
    static PreviousRoundRecord Build(const std::vector<Card>& cards, const Card& maxCard, CardSuit trumpSuit);
};

}  // namespace rules
