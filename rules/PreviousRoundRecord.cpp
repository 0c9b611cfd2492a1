/*
 * Files each card of a trick under its owner's seat, so input order matters only when two cards
 * share an owner, where the later one stays.
 */
#include "rules/PreviousRoundRecord.h"

#include "platform/core/Log.h"

namespace rules {

PreviousRoundRecord PreviousRoundRecord::Build(const std::vector<Card>& cards, const Card& maxCard,
                                               CardSuit trumpSuit) {
    PreviousRoundRecord record;
    for (const Card& card : cards) {
        if (card.owner < 0 || card.owner > 3) {
            platform::LogError("Last trick card " + card.Name() + " has no seat; its slot stays empty");
            continue;
        }
        Slot& slot = record.slots[static_cast<std::size_t>(card.owner)];
        slot.card = card;
        slot.cardName = card.Name();
        slot.trumpTint = card.cardSuit == trumpSuit;
        // The frame follows equality with maxCard; strengths are not compared again here.
        slot.winningFrame = card == maxCard;
    }
    return record;
}

}  // namespace rules
