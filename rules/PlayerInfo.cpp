#include "rules/PlayerInfo.h"

#include <algorithm>
#include <array>

#include "rules/SimpleAI.h"

namespace rules {

PlayerInfo::PlayerInfo(int playerID) : playerID(playerID), simpleAI(std::make_unique<SimpleAI>(*this)) {}

PlayerInfo::~PlayerInfo() = default;

SuitCardsMap PlayerInfo::GetCardInfoDic() const {
    // Cards by suit, and the suits in order of first appearance in the hand.
    std::array<std::vector<Card>, 4> bySuit;
    std::array<CardSuit, 4> firstSeen{};
    std::size_t suitsSeen = 0;
    for (const Card& card : handCards) {
        auto& cards = bySuit[static_cast<std::size_t>(SuitValue(card.cardSuit))];
        if (cards.empty()) firstSeen[suitsSeen++] = card.cardSuit;
        cards.push_back(card);
    }

    std::array<std::size_t, 4> counts{};
    for (std::size_t s = 0; s < counts.size(); ++s) counts[s] = bySuit[s].size();
    std::sort(counts.begin(), counts.end());

    // For each count, shortest first, take the first remaining suit of exactly that length.
    SuitCardsMap view;
    std::array<bool, 4> taken{};
    for (std::size_t count : counts) {
        if (count == 0) continue;
        for (std::size_t i = 0; i < suitsSeen; ++i) {
            auto& cards = bySuit[static_cast<std::size_t>(SuitValue(firstSeen[i]))];
            if (taken[i] || cards.size() != count) continue;
            taken[i] = true;
            // Insertion sort: stable, and no buffer for at most eight cards.
            for (std::size_t j = 1; j < cards.size(); ++j)
                for (std::size_t k = j; k > 0 && cards[k].number < cards[k - 1].number; --k) std::swap(cards[k], cards[k - 1]);
            view.Add(firstSeen[i], std::move(cards));
            break;
        }
    }
    return view;
}

void PlayerInfo::InitHandCardsDic() { handCardInfoDic = GetCardInfoDic(); }

void PlayerInfo::AddHandCard(Card card) {
    card.owner = playerID;
    handCards.push_back(card);
}

bool PlayerInfo::RemoveHandCard(const Card& card) {
    auto found = std::find(handCards.begin(), handCards.end(), card);
    if (found == handCards.end()) return false;
    handCards.erase(found);
    return true;
}

bool PlayerInfo::HasHandCard(const Card& card) const {
    return std::find(handCards.begin(), handCards.end(), card) != handCards.end();
}

}  // namespace rules
