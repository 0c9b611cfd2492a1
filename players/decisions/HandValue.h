#pragma once
// How the computer weighs a hand before the trump is known: the trump points of a suit's cards
// (J 20, 9 14, A 11, 10 10, K 4, Q 3), and counts of jacks and aces.
#include <algorithm>
#include <vector>

#include "rules/Card.h"
#include "rules/GameController.h"

namespace players {

// What the cards would be worth as trumps, whatever their suit.
inline int TrumpPointsOf(const std::vector<rules::Card>& cards) {
    int points = 0;
    for (const rules::Card& card : cards) points += rules::GameController::TrumpCardValueMap[card.number];
    return points;
}

inline int CountOfNumber(const std::vector<rules::Card>& cards, int number) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [number](const rules::Card& card) { return card.number == number; }));
}

inline int CountOfSuit(const std::vector<rules::Card>& cards, rules::CardSuit suit) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [suit](const rules::Card& card) { return card.cardSuit == suit; }));
}

// J 20 + 9 14: a suit worth this much as trumps is worth taking or bidding.
inline constexpr int kTrumpWorthTaking = 34;

}  // namespace players
