/*
 * Converts between cards and their two-character spelling for the test tables. Cards splits a list
 * on whitespace and passes each word to C, which reads the suit through SuitOf; malformed text
 * throws std::invalid_argument, so a typing error cannot turn into another card. The two Text
 * functions go the other way and join a list with single spaces.
 */
#include "tests/rules/CardText.h"

#include <cassert>
#include <sstream>
#include <stdexcept>

namespace rules_test {

rules::CardSuit SuitOf(char letter) {
    switch (letter) {
        case 's': return rules::CardSuit::Spade;
        case 'h': return rules::CardSuit::Heart;
        case 'c': return rules::CardSuit::Club;
        case 'd': return rules::CardSuit::Diamond;
    }
    throw std::invalid_argument(std::string("bad suit letter ") + letter);
}

rules::Card C(std::string_view text, int owner) {
    if (text.size() != 2) throw std::invalid_argument("bad card text " + std::string(text));
    const std::string_view ranks = "789TJQKA";
    const auto rank = ranks.find(text[1]);
    if (rank == std::string_view::npos) throw std::invalid_argument("bad card rank " + std::string(text));
    // The place in the rank string is the number less 7: K stands at 6 and becomes 13.
    return rules::Card::Make(SuitOf(text[0]), 7 + static_cast<int>(rank), owner);
}

std::vector<rules::Card> Cards(std::string_view text, int owner) {
    std::vector<rules::Card> cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) cards.push_back(C(word, owner));
    return cards;
}

std::string Text(const rules::Card& card) {
    const std::string_view ranks = "789TJQKA";
    // The lookup is unchecked, so the number must lie between 7 and 14.
    return std::string{rules::SuitLetter(card.cardSuit), ranks[static_cast<std::size_t>(card.number - 7)]};
}

std::string Text(const std::vector<rules::Card>& cards) {
    std::string text;
    for (const auto& card : cards) text += (text.empty() ? "" : " ") + Text(card);
    return text;
}

}  // namespace rules_test
