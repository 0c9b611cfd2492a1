#pragma once
// A constant map from a real suit to an int: the display sort weights.
#include <array>
#include <cassert>

#include "rules/CardSuit.h"

namespace rules {

class SuitTable {
public:
    // Weights of Spade, Heart, Club, Diamond in that order.
    constexpr explicit SuitTable(std::array<int, 4> weights) : values(weights) {}

    constexpr int operator[](CardSuit suit) const {
        assert(IsRealSuit(suit) && "sort table asked for a suit no card carries");
        return values[static_cast<std::size_t>(SuitValue(suit))];
    }

private:
    std::array<int, 4> values;
};

}  // namespace rules
