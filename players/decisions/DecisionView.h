#pragma once
// What the computer's decisions hand over to the table screen and the game flow: speech bubbles, the
// chosen trump, the dealer's next seat, the statistics and the card objects of an exchange. The table
// screen implements it; tests record the calls. Text arguments are localization keys.
#include <string_view>

#include "rules/BidScore.h"
#include "rules/Card.h"

namespace players {

class DecisionView {
public:
    virtual ~DecisionView() = default;

    // A pass, a coinche or a surcoinche in the seat's speech bubble ("SayingPass1", "Coinche", ...).
    virtual void ShowChat(int seat, std::string_view textKey) = 0;
    // A Coinche bid in the seat's speech bubble: the suit's name and the level.
    virtual void ShowBidScoreAndSuitChat(int seat, rules::BidScore bidScore, rules::CardSuit bidSuit) = 0;
    // "Belote" or "Rebelote" during play, in a bubble that hides itself.
    virtual void ShowChatOnPlaying(int seat, std::string_view textKey) = 0;
    // Belote trump selection: the seat's suit display and its bubble.
    virtual void ShowSelectTrumpSuit(int seat, rules::CardSuit suit) = 0;

    // Belote trump selection: the rest of the deal starts at the taker.
    virtual void SetDealsPlayerNowIndex(int seat) = 0;
    // A contract was taken; `isOurs` when the taker's seat is even.
    virtual void Update_ContractsTaken(bool isOurs) = 0;

    // Two face-down cards traded hands (dynamic difficulty): each card object takes the other's hand
    // area, local position, rotation and drawing order. The hand lists are already exchanged.
    virtual void SwapCardObjects(const rules::Card& cardA, const rules::Card& cardB) = 0;
};

}  // namespace players
