/*
 * Trades cards between the opponents and the partner's seat when the human's side keeps losing.
 * The per-suit views of all four hands are rebuilt, the side holding the contract decides which
 * opposing cards are listed, and that list is paired in order with the partner's non-trumps. Each
 * pair swaps places in the two hand lists, so hand sizes stay the same.
 */
#include "players/decisions/DynamicDifficulty.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/core/Log.h"
#include "players/decisions/DecisionView.h"
#include "rules/Group.h"
#include "rules/HandCardsSortAlgorithm.h"
#include "rules/PersonHeightComparer.h"

namespace players {

using rules::Card;
using rules::CardSuit;

DynamicDifficulty::DynamicDifficulty(rules::PlayerController& players, rules::GameController& table, DecisionView* view)
    : players(players), table(table), view(view) {}

rules::PlayerInfo& DynamicDifficulty::Seat(int seat) {
    rules::PlayerInfo* info = players.GetPlayer(seat);
    assert(info && "the exchange runs with all four seats at the table");
    return *info;
}

void DynamicDifficulty::ExcitationMechanism() {
    if (table.LoseStreaksNum < kLosingStreak) return;
    for (int seat = 0; seat < 4; ++seat) {
        // Checked up front because Seat only asserts, which does nothing in a build without
        // asserts. No card has moved when this returns.
        if (!players.GetPlayer(seat)) {
            platform::LogError("The partner's hand is not strengthened: Player" + std::to_string(seat) + " is missing");
            return;
        }
    }
    for (int seat = 0; seat < 4; ++seat) Seat(seat).InitHandCardsDic();
    if (rules::IsUsSeat(table.hasTrumpCardPlayerIndex))
        ExcitationAttack();
    else
        ExcitationDefence();
}

std::vector<Card> DynamicDifficulty::TakeList() {
    rules::PlayerInfo& partner = Seat(kPartnerSeat);
    rules::HandCardsSortAlgorithm::Sort(partner.handCards,
                                        rules::PersonHeightComparer(table.trumpSuit, table.leadCardSuit));
    std::vector<Card> take;
    // The sort puts the weakest card first, so the walk runs backwards.
    for (auto card = partner.handCards.rbegin(); card != partner.handCards.rend(); ++card)
        if (card->cardSuit != table.trumpSuit) take.push_back(*card);
    return take;
}

void DynamicDifficulty::ExchangeWithPartner(const std::vector<GivenCard>& give) {
    const std::vector<Card> take = TakeList();
    rules::PlayerInfo& partner = Seat(kPartnerSeat);
    // Both lists are copies made before the first swap, so the changing hands do not disturb the
    // pairing. The shorter list ends it: four cards given against two taken make two swaps.
    for (std::size_t j = 0; j < give.size() && j < take.size(); ++j)
        SwapCard(Seat(give[j].seat), give[j].card, partner, take[j]);
}

void DynamicDifficulty::ExcitationAttack() {
    const CardSuit trump = table.trumpSuit;
    std::vector<GivenCard> give;
    for (int opponent : {1, 3}) {
        const auto* trumps = Seat(opponent).handCardInfoDic.Find(trump);
        // Skipping also guards the pop_back below, which would otherwise remove a card listed for
        // the other opponent. A single trump is added and removed again, so its holder gives
        // nothing.
        if (!trumps) continue;
        for (const Card& card : *trumps) AppendFrom(give, opponent, card);
        // Each opponent keeps its highest-numbered trump (by number, not rank).
        give.pop_back();
    }
    ExchangeWithPartner(give);
}

void DynamicDifficulty::ExcitationDefence() {
    const CardSuit trump = table.trumpSuit;
    rules::PlayerInfo& taker = Seat(table.hasTrumpCardPlayerIndex);
    rules::PlayerInfo& takersPartner = Seat(rules::PartnerSeatOf(taker.playerID));
    std::vector<GivenCard> give;

    // The taker keeps its two weakest trumps and its strongest: of five, the third and fourth are
    // listed, of four only the third. The size test keeps begin() + 2 in range and leaves pop_back
    // a card to remove.
    if (auto* trumps = taker.handCardInfoDic.Find(trump); trumps && trumps->size() > 3) {
        rules::HandCardsSortAlgorithm::Sort(*trumps, rules::PersonHeightComparer(trump, table.leadCardSuit));
        for (auto card = trumps->begin() + 2; card != trumps->end(); ++card) AppendFrom(give, taker.playerID, *card);
        give.pop_back();  // the taker keeps its strongest trump
    }
    for (const auto& [suit, cards] : taker.handCardInfoDic) {
        if (suit == trump) continue;
        for (const Card& card : cards)
            if (card.number == 10 || card.number == 14) AppendFrom(give, taker.playerID, card);
    }
    for (const auto& [suit, cards] : takersPartner.handCardInfoDic) {
        if (suit == trump) continue;
        for (const Card& card : cards)
            if (card.number == 14) AppendFrom(give, takersPartner.playerID, card);
    }
    // List order is priority: if the partner runs short of non-trumps, the taker's trumps go first
    // and its partner's aces are the first to be left out.
    ExchangeWithPartner(give);
}

void DynamicDifficulty::SwapCard(rules::PlayerInfo& playerA, const Card& cardA, rules::PlayerInfo& playerB,
                                 const Card& cardB) {
    auto placeA = std::find(playerA.handCards.begin(), playerA.handCards.end(), cardA);
    auto placeB = std::find(playerB.handCards.begin(), playerB.handCards.end(), cardB);
    // Both cards must be found before anything is written, so a failed pair leaves both hands as
    // they were and the next pair still runs.
    if (placeA == playerA.handCards.end() || placeB == playerB.handCards.end()) {
        platform::LogError("Cards " + cardA.Name() + " and " + cardB.Name() +
                           " are not where the exchange expects them");
        return;
    }
    // Copied because both slots are overwritten next. The copies keep the owners from before the
    // trade, and the view receives them that way.
    const Card movingA = *placeA;
    const Card movingB = *placeB;
    *placeA = movingB;
    placeA->owner = playerA.playerID;
    *placeB = movingA;
    placeB->owner = playerB.playerID;
    if (view) view->SwapCardObjects(movingA, movingB);
}

}  // namespace players
