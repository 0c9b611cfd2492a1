/*
 * Turns a card into three separate integers by table lookup: one decides tricks, one orders a
 * hand, one counts points. Each function branches on the trump, because the same number ranks and
 * scores differently inside and outside the trump suit. Apart from the constant tables, nothing is
 * read from the table state.
 */
#include "rules/CardStrength.h"

#include "rules/GameController.h"

namespace rules {
namespace {

const SuitTable& DisplaySortRuleFor(CardSuit trumpSuit) {
    switch (trumpSuit) {
        case CardSuit::Spade: return GameController::SpadesTrumpSortRule;
        case CardSuit::Heart: return GameController::HeartTrumpSortRule;
        case CardSuit::Club: return GameController::ClubTrumpSortRule;
        default: return GameController::DiamondTrumpSortRule;
    }
}

}  // namespace

int TrickStrength(const Card& card, CardSuit trumpSuit, CardSuit leadSuit) {
    // Plain ranks stop at 8, so the bonus of 10 puts even a led seven (11) above an unled ace (8).
    const int leadBonus = card.cardSuit == leadSuit ? 10 : 0;
    if (IsRealSuit(trumpSuit)) {
        // A trump returns before the lead bonus matters: its seven gives 101, above a led plain
        // ace at 18.
        if (card.cardSuit == trumpSuit) return GameController::TrumpCardRule[card.number] + 100;
        return GameController::NormalCardRule[card.number] + leadBonus;
    }
    switch (trumpSuit) {
        case CardSuit::TA: return GameController::TrumpCardRule[card.number] + leadBonus;
        case CardSuit::SA: return GameController::NormalCardRule[card.number] + leadBonus;
        default: return 0;  // no trump yet: all cards equally strong
    }
}

int DisplayKey(const Card& card, CardSuit trumpSuit) {
    if (IsRealSuit(trumpSuit)) {
        const int rank = card.cardSuit == trumpSuit ? GameController::TrumpCardRule[card.number]
                                                    : GameController::NormalCardRule[card.number];
        // Ranks stay below the suit step of 10, so suits form blocks: under hearts, the seven of
        // hearts (1 + 30) precedes the ace of spades (8 + 20).
        return rank + 10 * DisplaySortRuleFor(trumpSuit)[card.cardSuit];
    }
    if (trumpSuit == CardSuit::TA) return GameController::TrumpCardRule[card.number] + 10 * SuitValue(card.cardSuit);
    return GameController::NormalCardRule[card.number] + 10 * SuitValue(card.cardSuit);
}

int CardPoints(const Card& card, CardSuit trumpSuit) {
    switch (trumpSuit) {
        case CardSuit::TA: return GameController::TACardValueMap[card.number];
        case CardSuit::SA: return GameController::SACardValueMap[card.number];
        default:
            return card.cardSuit == trumpSuit ? GameController::TrumpCardValueMap[card.number]
                                              : GameController::NormalCardValueMap[card.number];
    }
}

}  // namespace rules
