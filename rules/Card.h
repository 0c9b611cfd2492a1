#pragma once
// A card's identity: suit, number 7..14 (11 jack, 12 queen, 13 king, 14 ace) and deck index 0..31,
// plus the seat holding it, which the legal-play rule needs to know who is winning the trick.
#include <ostream>
#include <string>

#include "rules/CardSuit.h"

namespace rules {

struct Card {
    CardSuit cardSuit = CardSuit::Default;
    int number = 0;
    int indexInCardsList = -1;
    int owner = -1;  // seat 0..3 holding or having played the card; -1 before the deal

    static constexpr int kDeckSize = 32;

    // Deck order: suit by suit from spades, each from the ace down to the seven.
    static constexpr int DeckIndexOf(CardSuit suit, int number) { return 8 * SuitValue(suit) + (14 - number); }

    static constexpr Card Make(CardSuit suit, int number, int owner = -1) {
        return Card{suit, number, DeckIndexOf(suit, number), owner};
    }
    static constexpr Card FromDeckIndex(int index, int owner = -1) {
        return Make(static_cast<CardSuit>(index / 8), 14 - index % 8, owner);
    }

    constexpr bool IsValid() const {
        return IsRealSuit(cardSuit) && number >= 7 && number <= 14 && indexInCardsList == DeckIndexOf(cardSuit, number);
    }

    // Suit letter and number: "s14", "h7"; the key of the card-face pictures.
    std::string Name() const;

    // Trick strength of this card minus that of `other`, at the live table's trump and lead.
    int CompareTo(const Card& other) const;

    // Same card: suit, deck index and number; the owner does not take part.
    constexpr bool Equals(const Card& other) const {
        return cardSuit == other.cardSuit && indexInCardsList == other.indexInCardsList && number == other.number;
    }
    friend constexpr bool operator==(const Card& a, const Card& b) { return a.Equals(b); }
};

// "h13@2" in test failure output.
std::ostream& operator<<(std::ostream& out, const Card& card);

}  // namespace rules
