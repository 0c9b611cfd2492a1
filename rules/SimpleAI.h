#pragma once
// The per-seat player object every seat carries, the human's too: its partner link, its legal cards
// and the bookkeeping of a card it plays. The computer's decisions are built on top of it elsewhere.
#include <vector>

#include "rules/Card.h"

namespace rules {

class GameController;
class PlayerInfo;

class SimpleAI {
public:
    explicit SimpleAI(PlayerInfo& seat);

    PlayerInfo* playerInfo = nullptr;
    PlayerInfo* partner = nullptr;  // seat (own + 2) mod 4, once the seats exist

    int SeatIndex() const;
    int PartnerIndex() const { return (SeatIndex() + 2) % 4; }

    // Links `partner` through the seat registry.
    void SetPartner();

    // The cards this seat may play now, at the live table (or at `table`). Rebuilds the seat's
    // per-suit view; for the human also marks the playable cards on the table screen.
    std::vector<Card> LimitHandCards();
    std::vector<Card> LimitHandCards(GameController& table);
    // The same legal cards without marking anything on screen.
    std::vector<Card> LegalCards(const GameController& table) const;
    // Written into `legal`, reusing its storage.
    void LegalCards(const GameController& table, std::vector<Card>& legal) const;

    static std::vector<Card> copyHandCards(const std::vector<Card>& handCards);

    // Plays a card of this seat: sets the lead suit on an empty table, puts the card on the table,
    // takes it out of the hand, counts it, and starts its flight. The winning card is updated when
    // the flight lands (GameController::UpdateMaxCardNow). False, with a log line, when refused.
    bool DropCard(const Card& card);
    bool DropCard(const Card& card, GameController& table);
};

}  // namespace rules
