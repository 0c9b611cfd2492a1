#include "players/decisions/CardPlayAi.h"

#include <cassert>
#include <string>

#include "platform/core/Log.h"
#include "players/decisions/CardKnowledge.h"
#include "players/decisions/DecisionView.h"
#include "players/decisions/FollowCardAi.h"
#include "players/decisions/LeadCardAi.h"
#include "rules/BeloteRule.h"
#include "rules/HandCardsSortAlgorithm.h"
#include "rules/PersonHeightComparer.h"
#include "rules/PlayerInfo.h"

namespace players {

CardPlayAi::CardPlayAi(rules::SimpleAI& ai, rules::GameController& table, DecisionView* view)
    : ai(ai), table(table), view(view) {}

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

std::optional<rules::Card> CardPlayAi::AiSelectCardToPlay(std::vector<rules::Card> enableCards) {
    if (enableCards.empty()) {
        platform::LogError("Player" + std::to_string(ai.SeatIndex()) + " has no legal card to play");
        return std::nullopt;
    }
    const rules::Card chosen = enableCards[static_cast<std::size_t>(ChooseCardPosition(enableCards))];
    if (!ai.DropCard(chosen, table)) return std::nullopt;

    CardKnowledge(table).UpdateHandCardStatusMap(ai.SeatIndex(), chosen.cardSuit);
    AnnounceBelote(chosen);
    rules::Card played = chosen;
    played.owner = ai.SeatIndex();
    return played;
}

void CardPlayAi::AnnounceBelote(const rules::Card& played) {
    switch (rules::BeloteRule::Check(*ai.playerInfo, played, table)) {
        case rules::BeloteCall::Belote:
            if (view) view->ShowChatOnPlaying(ai.SeatIndex(), "Belote");
            break;
        case rules::BeloteCall::Rebelote:
            if (view) view->ShowChatOnPlaying(ai.SeatIndex(), "Rebelote");
            break;
        case rules::BeloteCall::None:
            break;
    }
}

}  // namespace players
