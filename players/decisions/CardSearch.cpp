/*
 * Linear scans over a list sorted weakest first, giving the cheapest card that beats a target or
 * the strongest one that loses to it.
 */
#include "players/decisions/CardSearch.h"

#include <cassert>

namespace players {

int CardSearch::FindFirstGreaterOrEqual(const std::vector<rules::Card>& array, const rules::Card& target,
                                        const rules::PersonHeightComparer& strength) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (strength.Compare(array[i], target) > 0) return static_cast<int>(i);
    // Position 0 is also a real answer, so a caller cannot tell a miss from a hit; in a sorted
    // list it means the weakest card.
    return 0;
}

int CardSearch::FindFirstLowerOrEqual(const std::vector<rules::Card>& array, int startIndex, const rules::Card& target,
                                      const rules::PersonHeightComparer& strength) {
    assert(startIndex < static_cast<int>(array.size()) && "search starts past the end of the legal list");
    for (int i = startIndex; i >= 0; --i)
        if (strength.Compare(array[static_cast<std::size_t>(i)], target) < 0) return i;
    return 0;
}

}  // namespace players
