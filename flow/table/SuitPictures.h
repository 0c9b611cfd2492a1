#pragma once
// The interface picture of each trump: a suit, all trumps or no trump ("CommonUI" table); nothing for
// no trump chosen yet. The table's badges and the score sheet show the same pictures.
#include "rules/CardSuit.h"

namespace flow {

constexpr const char* SuitSpriteName(rules::CardSuit suit) {
    switch (suit) {
        case rules::CardSuit::Spade: return "Suit_Spade";
        case rules::CardSuit::Heart: return "Suit_Heart";
        case rules::CardSuit::Club: return "Suit_Club";
        case rules::CardSuit::Diamond: return "Suit_Diamond";
        case rules::CardSuit::TA: return "Suit_AllTrump";
        case rules::CardSuit::SA: return "Suit_NoTrump";
        case rules::CardSuit::Default: break;
    }
    return "";
}

}  // namespace flow
