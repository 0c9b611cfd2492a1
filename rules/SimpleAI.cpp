/*
 * Finds the cards a seat may play and carries out the play of one. The LimitHandCards and
 * LegalCards overloads all end in the LegalCards that fills a given vector, which reads the
 * winning card, trump and lead suit from the table. DropCard then moves a card from the hand to
 * the trick. It checks room and possession but not legality, so callers pick from the legal list
 * first.
 */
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

// Runs while the seat is still being constructed, so it only stores the address.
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
    std::vector<Card> legal;
    LegalCards(table, legal);
    return legal;
}

void SimpleAI::LegalCards(const GameController& table, std::vector<Card>& legal) const {
    PlayerInfo& seat = *playerInfo;
    // The hand may have changed since the last call, and the lookups below read this view. The
    // method is const, yet it updates the seat through the pointer.
    seat.InitHandCardsDic();

    // With no winning card on the table the seat is leading, and this default of the whole hand
    // stands.
    const std::vector<Card>* allowed = &seat.handCards;
    const Card* toBeat = nullptr;  // only the cards at least this strong, when one of them is
    if (table.maxCardNow) {
        const Card& winning = *table.maxCardNow;
        const CardSuit trump = table.trumpSuit;
        const CardSuit lead = table.leadCardSuit;
        if (const auto* ledCards = seat.handCardInfoDic.Find(lead)) {
            // Follow suit; a trump lead must be overtaken when possible.
            allowed = ledCards;
            // Applies even when the partner is winning, since the owner is checked only for a seat
            // void in the lead suit.
            if (lead == trump) toBeat = &winning;
        } else if (winning.owner != PartnerIndex()) {
            // Void and an opponent is winning: trump, over-trumping a trump when possible. Under TA
            // and SA the view has no trump entry, so this seat plays freely.
            if (const auto* trumps = seat.handCardInfoDic.Find(trump)) {
                allowed = trumps;
                // If the winning card is no trump, toBeat stays null and any trump will do.
                if (IsTrumpCard(winning, trump)) toBeat = &winning;
            }
        }
    }

    legal.clear();
    if (toBeat) {
        const int strength = TrickStrength(*toBeat, table.trumpSuit, table.leadCardSuit);
        for (const Card& card : *allowed)
            if (TrickStrength(card, table.trumpSuit, table.leadCardSuit) >= strength) legal.push_back(card);
    }
    // Covers both the case without a card to beat and the one where none is strong enough. Against
    // a strength of 20, cards rated 18 and 23 leave only the 23, while 15 and 18 are both allowed.
    if (legal.empty()) legal.assign(allowed->begin(), allowed->end());
}

std::vector<Card> SimpleAI::copyHandCards(const std::vector<Card>& handCards) { return handCards; }

bool SimpleAI::DropCard(const Card& card) { return DropCard(card, GameController::GetInstance()); }

bool SimpleAI::DropCard(const Card& card, GameController& table) {
    PlayerInfo& seat = *playerInfo;
    // Checked before the hand is touched, so a refused card stays with the seat.
    if (table.cardsInDropPool.size() >= 4) {
        platform::LogError("Player" + std::to_string(seat.playerID) + " cannot play " + card.Name() +
                           ": the trick already holds four cards");
        return false;
    }
    if (!seat.RemoveHandCard(card)) {
        platform::LogError("Player" + std::to_string(seat.playerID) + " does not hold " + card.Name());
        return false;
    }
    // Must precede the push below, which makes the pool non-empty. The lead suit has to be back at
    // Default before a new trick, or the old one is kept.
    if (table.cardsInDropPool.empty() && table.leadCardSuit == CardSuit::Default) table.leadCardSuit = card.cardSuit;

    Card played = card;
    // LegalCards compares the winning card's owner with the partner's seat, so the played copy
    // must carry the right seat.
    played.owner = seat.playerID;
    table.cardsInDropPool.push_back(played);
    table.hasBeenDropCardNum += 1;

    // The screen is told last, when hand, trick and counter already agree.
    if (TableView* view = table.GetTableView()) view->OnCardDropped(seat.playerID, played);
    return true;
}

}  // namespace rules
