/*
 * Chooses a lead by scanning the seat's per-suit view for candidates and asking CardKnowledge what
 * is still out. AiLeadCardSelectToPlay picks one of two rule sets, depending on whether either
 * neighbour is taken to be out of trumps. Each candidate is converted to its index in enableCards,
 * because the caller expects a position and not a card. When no rule matches, both sets answer 0,
 * so enableCards must not be empty.
 */
#include "players/decisions/LeadCardAi.h"

#include "players/decisions/LegalList.h"
#include "rules/Group.h"

namespace players {

using rules::Card;
using rules::CardSuit;

LeadCardAi::LeadCardAi(const rules::PlayerInfo& seat, const rules::GameController& table)
    : seat(seat), table(table), knowledge(table) {}

int LeadCardAi::AiLeadCardSelectToPlay(const std::vector<Card>& enableCards) const {
    const CardSuit trump = table.trumpSuit;
    const int ownTrumps = OwnTrumpCount(seat, trump);
    const int self = seat.playerID;
    // One neighbour without trumps is enough. Seats form a ring of four, so (self + 3) % 4 is one
    // step back: seat 0 gives 3.
    if (knowledge.getPlayerIsNotHasCardSuit(rules::NextSeatOf(self), ownTrumps, trump) ||
        knowledge.getPlayerIsNotHasCardSuit((self + 3) % 4, ownTrumps, trump))
        return LeadCardSelectToPlay_NoTrump(enableCards);
    return LeadCardSelectToPlay_UnKnow(enableCards);
}

template <class Pick>
int LeadCardAi::FirstInPlainSuits(const std::vector<Card>& enableCards, Pick pick) const {
    for (const auto& [suit, cards] : seat.handCardInfoDic) {
        if (suit == table.trumpSuit) continue;
        for (const Card& card : cards) {
            if (!pick(card)) continue;
            // An ace or a master card is unique in its suit: the first one found decides.
            const int position = PositionOf(enableCards, card);
            // A card absent from the legal list does not end the search; the scan moves on.
            if (position >= 0) return position;
        }
    }
    return -1;
}

bool LeadCardAi::IsMasterCard(const Card& card) const {
    return card.number == knowledge.GetLeaveSuitCardNumberMax(card.cardSuit);
}

int LeadCardAi::LeadCardSelectToPlay_UnKnow(const std::vector<Card>& enableCards) const {
    if (const int ace = FirstInPlainSuits(enableCards, [](const Card& card) { return card.number == 14; }); ace >= 0)
        return ace;

    const CardSuit trump = table.trumpSuit;
    // Without a trump entry in the view, as under TA and SA, this rule is skipped.
    if (const auto* trumps = seat.handCardInfoDic.Find(trump)) {
        const int masterTrump = knowledge.GetLeaveSuitCardNumberMax(trump);
        // A master 7 or 8 of trumps is not worth leading.
        if (masterTrump != 7 && masterTrump != 8) {
            for (const Card& card : *trumps) {
                if (card.number != masterTrump) continue;
                if (const int position = PositionOf(enableCards, card); position >= 0) return position;
            }
        }
    }

    if (const int master = FirstInPlainSuits(enableCards, [this](const Card& card) { return IsMasterCard(card); });
        master >= 0)
        return master;
    return 0;
}

int LeadCardAi::LeadCardSelectToPlay_NoTrump(const std::vector<Card>& enableCards) const {
    // There is no separate ace rule here: an ace is led only when it is the master.
    if (const int master = FirstInPlainSuits(enableCards, [this](const Card& card) { return IsMasterCard(card); });
        master >= 0)
        return master;
    return 0;
}

}  // namespace players
