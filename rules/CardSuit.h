#pragma once
// Suits, and the three extra values that trump and lead information need.
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace rules {

enum class CardSuit : std::int32_t {
    Spade = 0,
    Heart = 1,
    Club = 2,
    Diamond = 3,
    TA = 4,       // all trumps
    SA = 5,       // no trump
    Default = 6,  // no trump chosen yet, or nothing led yet
};

// The four suits a card can carry, in deck order.
inline constexpr std::array<CardSuit, 4> kRealSuits = {CardSuit::Spade, CardSuit::Heart, CardSuit::Club,
                                                       CardSuit::Diamond};

constexpr int SuitValue(CardSuit suit) { return static_cast<int>(suit); }

constexpr bool IsRealSuit(CardSuit suit) { return suit >= CardSuit::Spade && suit <= CardSuit::Diamond; }

// Letter of the card names ("s14"); '?' for the values no card carries.
constexpr char SuitLetter(CardSuit suit) {
    switch (suit) {
        case CardSuit::Spade: return 's';
        case CardSuit::Heart: return 'h';
        case CardSuit::Club: return 'c';
        case CardSuit::Diamond: return 'd';
        default: return '?';
    }
}

// For log lines and test output.
constexpr std::string_view SuitName(CardSuit suit) {
    switch (suit) {
        case CardSuit::Spade: return "Spade";
        case CardSuit::Heart: return "Heart";
        case CardSuit::Club: return "Club";
        case CardSuit::Diamond: return "Diamond";
        case CardSuit::TA: return "TA";
        case CardSuit::SA: return "SA";
        case CardSuit::Default: return "Default";
    }
    return "?";
}

// Readable suits in test failure output and log lines.
inline std::ostream& operator<<(std::ostream& out, CardSuit suit) { return out << SuitName(suit); }

}  // namespace rules
