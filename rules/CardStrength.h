#pragma once
// The three numbers the rules attach to a card: its trick strength, its display key in the human's
// hand and its points. Pure functions of the card and the trump (and the lead suit for strength).
#include "rules/Card.h"

namespace rules {

// Higher wins the trick. A trump adds 100, a card of the led suit 10; under TA every suit ranks as
// trump and under SA as a plain suit; with no trump decided every card is equally strong (0).
int TrickStrength(const Card& card, CardSuit trumpSuit, CardSuit leadSuit);

// Higher is shown further left; keys of different cards never tie.
int DisplayKey(const Card& card, CardSuit trumpSuit);

// Points of the card under the deal's trump (a suit, TA or SA; Default counts as a plain suit).
int CardPoints(const Card& card, CardSuit trumpSuit);

// The card counts as a trump for the legal-play rule: only under a suit trump.
constexpr bool IsTrumpCard(const Card& card, CardSuit trumpSuit) {
    return IsRealSuit(trumpSuit) && card.cardSuit == trumpSuit;
}

}  // namespace rules
