#pragma once
// The computer's choice when at least one card is on the table: follow suit, trump, or discard. Each
// rule set is tried in a fixed order and the first rule that finds a card decides; the answer is a
// position in the legal list (weakest first).
#include <vector>

#include "players/decisions/CardKnowledge.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PersonHeightComparer.h"
#include "rules/PlayerInfo.h"

namespace players {

class FollowCardAi {
public:
    // `seat`'s per-suit view must be current (LimitHandCards rebuilds it); a card must be on the table.
    FollowCardAi(const rules::PlayerInfo& seat, const rules::GameController& table);

    int AiCardSelectToFollow(const std::vector<rules::Card>& enableCards) const;

    int SameSuitCardToFollow(const std::vector<rules::Card>& enableCards) const;
    int SameSuitCardToFollow_Position2(const std::vector<rules::Card>& enableCards) const;
    int SameSuitCardToFollow_Position3(const std::vector<rules::Card>& enableCards) const;
    int SameSuitCardToFollow_Position4(const std::vector<rules::Card>& enableCards) const;

    int TrumpSuitCardToPlay(const std::vector<rules::Card>& enableCards) const;

    int FreeSuitCardToPlay(const std::vector<rules::Card>& enableCards) const;
    int FreeSuitCardToPlay_PartnerMax_Position3(const std::vector<rules::Card>& enableCards) const;
    int FreeSuitCardToPlay_Normal(const std::vector<rules::Card>& enableCards) const;

private:
    bool PartnerIsWinning() const;
    int CardsOnTable() const;
    int NextSeat() const;
    int PartnerSeat() const;
    int OwnTrumps() const;
    // Number of the highest card of the led suit still out.
    int LeadSuitMaster() const;
    // First position, from the weakest up, holding the led suit's master card; -1 when none does.
    int PositionOfLeadSuitMaster(const std::vector<rules::Card>& enableCards) const;
    const rules::Card& WinningCard() const;

    const rules::PlayerInfo& seat;
    const rules::GameController& table;
    CardKnowledge knowledge;
    rules::PersonHeightComparer strength;
};

}  // namespace players
