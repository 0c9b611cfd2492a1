#include "rules/PlayerInfo.h"

#include <algorithm>
#include <array>

#include "rules/SimpleAI.h"

namespace rules {

PlayerInfo::PlayerInfo(int playerID) : playerID(playerID), simpleAI(std::make_unique<SimpleAI>(*this)) {}

PlayerInfo::~PlayerInfo() = default;

SuitCardsMap PlayerInfo::GetCardInfoDic() const {
    // Suits in order of first appearance in the hand.
    SuitCardsMap bySuit;
    for (const Card& card : handCards) bySuit[card.cardSuit].push_back(card);

    std::array<int, 4> counts{};
    for (std::size_t s = 0; s < kRealSuits.size(); ++s) counts[s] = bySuit.CountOf(kRealSuits[s]);
    std::sort(counts.begin(), counts.end());

    // For each count, shortest first, take the first remaining suit of exactly that length.
    SuitCardsMap view;
    std::vector<bool> taken(bySuit.size(), false);
    for (int count : counts) {
        if (count == 0) continue;
        for (std::size_t i = 0; i < bySuit.size(); ++i) {
            if (taken[i] || static_cast<int>(bySuit.at(i).second.size()) != count) continue;
            taken[i] = true;
            std::vector<Card> cards = bySuit.at(i).second;
            std::stable_sort(cards.begin(), cards.end(),
                             [](const Card& a, const Card& b) { return a.number < b.number; });
            view.Add(bySuit.at(i).first, std::move(cards));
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
