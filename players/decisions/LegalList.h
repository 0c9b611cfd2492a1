#pragma once
// Small helpers the lead and follow rules share: they answer with positions in the sorted legal list.
#include <algorithm>
#include <vector>

#include "rules/Card.h"
#include "rules/PlayerInfo.h"

namespace players {

// Position of `card` in the legal list, or -1.
inline int PositionOf(const std::vector<rules::Card>& legal, const rules::Card& card) {
    const auto found = std::find(legal.begin(), legal.end(), card);
    return found == legal.end() ? -1 : static_cast<int>(found - legal.begin());
}

// Cards of the trump suit in the seat's per-suit view; 0 under TA and SA, which have no entry.
inline int OwnTrumpCount(const rules::PlayerInfo& seat, rules::CardSuit trumpSuit) {
    return seat.handCardInfoDic.CountOf(trumpSuit);
}

}  // namespace players
