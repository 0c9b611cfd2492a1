#pragma once
// The computer's choice when it leads a trick. Rules are tried in a fixed order and the first that
// finds a card decides; the answer is a position in the legal list (the whole hand, weakest first).
#include <vector>

#include "players/decisions/CardKnowledge.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"

namespace players {

class LeadCardAi {
public:
    // `seat`'s per-suit view must be current (LimitHandCards rebuilds it).
    LeadCardAi(const rules::PlayerInfo& seat, const rules::GameController& table);

    // No-trump rules when an opponent is taken to hold no trump (always under TA and SA), else open rules.
    int AiLeadCardSelectToPlay(const std::vector<rules::Card>& enableCards) const;
    // Both opponents may still hold trumps: an ace, the master trump, a master card, the weakest card.
    int LeadCardSelectToPlay_UnKnow(const std::vector<rules::Card>& enableCards) const;
    // An opponent is out of trumps: a master card, else the weakest card.
    int LeadCardSelectToPlay_NoTrump(const std::vector<rules::Card>& enableCards) const;

private:
    // Shortest suit first, trump skipped: the first card the seat holds that `pick` accepts, as a
    // position in the legal list; -1 when no suit has one.
    template <class Pick>
    int FirstInPlainSuits(const std::vector<rules::Card>& enableCards, Pick pick) const;
    bool IsMasterCard(const rules::Card& card) const;

    const rules::PlayerInfo& seat;
    const rules::GameController& table;
    CardKnowledge knowledge;
};

}  // namespace players
