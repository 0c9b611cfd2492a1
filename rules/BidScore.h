#pragma once
// Coinche contract levels; the values index the three GameDefine arrays.
#include <cstdint>

namespace rules {

enum class BidScore : std::int32_t {
    S80 = 0,
    S90 = 1,
    S100 = 2,
    S110 = 3,
    S120 = 4,
    S130 = 5,
    S140 = 6,
    S150 = 7,
    S160 = 8,
    Capot = 9,
    Generale = 10,
    Default = 11,  // no contract
};

constexpr int BidScoreValue(BidScore score) { return static_cast<int>(score); }
constexpr bool IsContract(BidScore score) { return score >= BidScore::S80 && score <= BidScore::Generale; }

}  // namespace rules
