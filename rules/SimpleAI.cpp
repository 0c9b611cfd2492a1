#include "rules/SimpleAI.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "rules/CardStrength.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "rules/PlayerInfo.h"
#include "rules/TableView.h"

namespace rules {
namespace {

// The cards at least as strong as the winning card, or all of them when none is.
std::vector<Card> AtLeastAsStrongOrAll(const std::vector<Card>& cards, const Card& winning, CardSuit trumpSuit,
                                       CardSuit leadSuit) {
    const int toBeat = TrickStrength(winning, trumpSuit, leadSuit);
    std::vector<Card> beating;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(beating),
                 [&](const Card& card) { return TrickStrength(card, trumpSuit, leadSuit) >= toBeat; });
    return beating.empty() ? cards : beating;
}

}  // namespace

SimpleAI::SimpleAI(PlayerInfo& seat) : playerInfo(&seat) {}

int SimpleAI::SeatIndex() const { return playerInfo->playerID; }

void SimpleAI::SetPartner() { partner = PlayerController::GetInstance().GetPlayer(PartnerIndex()); }

std::vector<Card> SimpleAI::LimitHandCards() { return LimitHandCards(GameController::GetInstance()); }

std::vector<Card> SimpleAI::LimitHandCards(GameController& table) {
    std::vector<Card> legal = LegalCards(table);
    if (SeatIndex() == 0) {
        if (TableView* view = table.GetTableView()) view->LimitGamerHandCardsShow(legal);
    }
    return legal;
}

std::vector<Card> SimpleAI::LegalCards(const GameController& table) const {
    PlayerInfo& seat = *playerInfo;
    std::vector<Card> legal = copyHandCards(seat.handCards);
    seat.InitHandCardsDic();

    if (table.maxCardNow) {
        const Card& winning = *table.maxCardNow;
        const CardSuit trump = table.trumpSuit;
        const CardSuit lead = table.leadCardSuit;
        if (const auto* ledCards = seat.handCardInfoDic.Find(lead)) {
            // Follow suit; a trump lead must be overtaken when possible.
            legal = lead == trump ? AtLeastAsStrongOrAll(*ledCards, winning, trump, lead) : *ledCards;
        } else if (winning.owner != PartnerIndex()) {
            // Void and an opponent is winning: trump, over-trumping a trump when possible. Under TA
            // and SA the view has no trump entry, so this seat plays freely.
            if (const auto* trumps = seat.handCardInfoDic.Find(trump)) {
                legal = IsTrumpCard(winning, trump) ? AtLeastAsStrongOrAll(*trumps, winning, trump, lead) : *trumps;
            }
        }
    }
    return legal;
}

std::vector<Card> SimpleAI::copyHandCards(const std::vector<Card>& handCards) { return handCards; }

bool SimpleAI::DropCard(const Card& card) { return DropCard(card, GameController::GetInstance()); }

bool SimpleAI::DropCard(const Card& card, GameController& table) {
    PlayerInfo& seat = *playerInfo;
    if (table.cardsInDropPool.size() >= 4) {
        platform::LogError("Player" + std::to_string(seat.playerID) + " cannot play " + card.Name() +
                           ": the trick already holds four cards");
        return false;
    }
    if (!seat.RemoveHandCard(card)) {
        platform::LogError("Player" + std::to_string(seat.playerID) + " does not hold " + card.Name());
        return false;
    }
    if (table.cardsInDropPool.empty() && table.leadCardSuit == CardSuit::Default) table.leadCardSuit = card.cardSuit;

    Card played = card;
    played.owner = seat.playerID;
    table.cardsInDropPool.push_back(played);
    table.hasBeenDropCardNum += 1;

    if (TableView* view = table.GetTableView()) view->OnCardDropped(seat.playerID, played);
    return true;
}

}  // namespace rules
