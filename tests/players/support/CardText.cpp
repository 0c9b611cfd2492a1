/*
 * Turns the short card text of the test tables into cards and back. A hand is split on whitespace
 * and each word read as suit then rank, with an exception for a malformed one. Printing looks
 * ranks up in the same string, so both directions share one numbering.
 */
#include "tests/players/support/CardText.h"

#include <sstream>
#include <stdexcept>

namespace players_test {
namespace {

// A rank's place plus 7 is its card number: '7' at place 0 gives 7, 'T' at 3 gives 10, 'A' at 7
// gives 14.
constexpr std::string_view kRanks = "789TJQKA";

rules::CardSuit SuitOf(char letter) {
    switch (letter) {
        case 's':
            return rules::CardSuit::Spade;
        case 'h':
            return rules::CardSuit::Heart;
        case 'c':
            return rules::CardSuit::Club;
        case 'd':
            return rules::CardSuit::Diamond;
    }
    throw std::invalid_argument(std::string("bad suit letter ") + letter);
}

}  // namespace

rules::Card C(std::string_view text) {
    // A wrong length is treated like an unknown rank, so text[0] is read only from two-character
    // text.
    const auto rank = text.size() == 2 ? kRanks.find(text[1]) : std::string_view::npos;
    if (rank == std::string_view::npos) throw std::invalid_argument("bad card text " + std::string(text));
    return rules::Card::Make(SuitOf(text[0]), 7 + static_cast<int>(rank));
}

std::vector<rules::Card> Cards(std::string_view text) {
    std::vector<rules::Card> cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) cards.push_back(C(word));
    return cards;
}

std::string Text(const rules::Card& card) {
    return std::string{rules::SuitLetter(card.cardSuit), kRanks[static_cast<std::size_t>(card.number - 7)]};
}

std::string Text(const std::vector<rules::Card>& cards) {
    std::string text;
    for (const auto& card : cards) text += (text.empty() ? "" : " ") + Text(card);
    return text;
}

}  // namespace players_test
