/*
 * Keeps a seat's hand and derives the per-suit view from it. handCards is the source;
 * handCardInfoDic is a snapshot that adding or removing a card does not update. InitHandCardsDic
 * therefore has to run after a change and before the view is read. GetCardInfoDic builds a
 * separate view through the same FillCardInfoDic and leaves the stored one alone.
 */
#include "rules/PlayerInfo.h"

#include <algorithm>
#include <array>

#include "rules/SimpleAI.h"

namespace rules {

PlayerInfo::PlayerInfo(int playerID) : playerID(playerID), simpleAI(std::make_unique<SimpleAI>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete SimpleAI type, which the
// header only declares.
PlayerInfo::~PlayerInfo() = default;

void PlayerInfo::FillCardInfoDic(SuitCardsMap& view) const {
    // Cards by suit (a suit has eight cards at most), and the suits in order of first appearance.
    std::array<std::array<Card, 8>, 4> bySuit;
    std::array<std::size_t, 4> lengths{};
    std::array<CardSuit, 4> firstSeen{};
    std::size_t suitsSeen = 0;
    for (const Card& card : handCards) {
        // A card without a real suit stays in the hand but does not appear in the view.
        if (!IsRealSuit(card.cardSuit)) continue;
        const auto suit = static_cast<std::size_t>(SuitValue(card.cardSuit));
        if (lengths[suit] == 0) firstSeen[suitsSeen++] = card.cardSuit;
        // The size test keeps a ninth card of one suit from writing past the array.
        if (lengths[suit] < bySuit[suit].size()) bySuit[suit][lengths[suit]++] = card;
    }

    // Sorts a copy, since lengths must stay indexed by suit. A hand of one heart, two spades and
    // one diamond, met in that order, gives counts 0, 1, 1, 2 and the view heart, diamond, spade.
    std::array<std::size_t, 4> counts = lengths;
    std::sort(counts.begin(), counts.end());

    // For each count, shortest first, take the first remaining suit of exactly that length.
    view.clear();
    // Without this mark, two suits of equal length would yield the first one twice.
    std::array<bool, 4> taken{};
    for (std::size_t count : counts) {
        if (count == 0) continue;
        for (std::size_t i = 0; i < suitsSeen; ++i) {
            const auto suit = static_cast<std::size_t>(SuitValue(firstSeen[i]));
            if (taken[i] || lengths[suit] != count) continue;
            taken[i] = true;
            auto& cards = bySuit[suit];
            // Insertion sort: stable, and no buffer for at most eight cards.
            for (std::size_t j = 1; j < count; ++j)
                for (std::size_t k = j; k > 0 && cards[k].number < cards[k - 1].number; --k) std::swap(cards[k], cards[k - 1]);
            view.Append(firstSeen[i]).assign(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(count));
            break;
        }
    }
}

SuitCardsMap PlayerInfo::GetCardInfoDic() const {
    SuitCardsMap view;
    FillCardInfoDic(view);
    return view;
}

void PlayerInfo::InitHandCardsDic() {
    FillCardInfoDic(handCardInfoDic);
}

void PlayerInfo::AddHandCard(Card card) {
    // The parameter is a copy, so the caller's card keeps its old owner.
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
