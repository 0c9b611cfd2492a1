#pragma once
// After two or more lost deals in a row the game quietly strengthens the human's partner (seat 2):
// before play begins it trades the opponents' best cards for the partner's strongest non-trumps. The
// human's own hand is never touched and every card involved is face down.
#include <vector>

#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "rules/PlayerInfo.h"

namespace players {

class DecisionView;

class DynamicDifficulty {
public:
    static constexpr int kHumanSeat = 0;
    static constexpr int kPartnerSeat = 2;
    static constexpr int kLosingStreak = 2;

    // `view` may be null (headless simulations): only the hand lists change.
    DynamicDifficulty(rules::PlayerController& players, rules::GameController& table, DecisionView* view);

    // Runs the exchange that fits the contract's side, when the human's side is on a losing streak.
    void ExcitationMechanism();
    // The human's side holds the contract: the opponents' trumps, all but each one's highest number.
    void ExcitationAttack();
    // The opponents hold it: the taker's spare trumps, its tens and aces, its partner's aces.
    void ExcitationDefence();

    // cardA leaves playerA for playerB, cardB the other way, each taking the other's place in the hand.
    void SwapCard(rules::PlayerInfo& playerA, const rules::Card& cardA, rules::PlayerInfo& playerB,
                  const rules::Card& cardB);

private:
    struct GivenCard {
        int seat;
        rules::Card card;
    };

    rules::PlayerInfo& Seat(int seat);
    static void AppendFrom(std::vector<GivenCard>& give, int seat, const rules::Card& card) {
        give.push_back({seat, card});
    }
    // Seat 2's non-trumps, strongest first; seat 2's hand is left sorted by strength.
    std::vector<rules::Card> TakeList();
    void ExchangeWithPartner(const std::vector<GivenCard>& give);

    rules::PlayerController& players;
    rules::GameController& table;
    DecisionView* view;
};

}  // namespace players
