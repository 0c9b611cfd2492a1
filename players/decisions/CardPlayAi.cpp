/*
 * Sorts a seat's legal cards weakest first, then lets the follow rules choose when the trick
 * already has a winning card and the lead rules when it has none. The answer is a position in the
 * sorted list.
 */
#include "players/decisions/CardPlayAi.h"

#include <cassert>

#include "players/decisions/FollowCardAi.h"
#include "players/decisions/LeadCardAi.h"
#include "rules/HandCardsSortAlgorithm.h"
#include "rules/PersonHeightComparer.h"
#include "rules/PlayerInfo.h"

namespace players {

int CardPlayAi::ChooseCardPosition(std::vector<rules::Card>& enableCards) const {
    assert(!enableCards.empty() && "a seat with no legal card is asked to play");
    // Stable: cards of equal strength keep their hand order, which decides ties.
    rules::HandCardsSortAlgorithm::Sort(enableCards, rules::PersonHeightComparer(table.trumpSuit, table.leadCardSuit));
    const rules::PlayerInfo& seat = *ai.playerInfo;
    const int position = table.maxCardNow ? FollowCardAi(seat, table).AiCardSelectToFollow(enableCards)
                                          : LeadCardAi(seat, table).AiLeadCardSelectToPlay(enableCards);
    assert(position >= 0 && position < static_cast<int>(enableCards.size()));
    return position;
}

rules::Card CardPlayAi::AiSelectCardToPlay(std::vector<rules::Card> enableCards) const {
    // The position refers to the sorted order, and the call sorts this very list before the
    // element is read.
    rules::Card chosen = enableCards[static_cast<std::size_t>(ChooseCardPosition(enableCards))];
    // FollowCardAi compares the winning card's owner with the partner's seat.
    chosen.owner = ai.SeatIndex();
    return chosen;
}

}  // namespace players
