#pragma once
// The two searches the follow rules run over the legal list (weakest first). Despite their names a
// card of equal strength counts as neither greater nor lower: the comparison is strict.
#include <vector>

#include "rules/Card.h"
#include "rules/PersonHeightComparer.h"

namespace players {

class CardSearch {
public:
    // First position, from 0 up, whose card beats `target`; 0 when none does.
    static int FindFirstGreaterOrEqual(const std::vector<rules::Card>& array, const rules::Card& target,
                                       const rules::PersonHeightComparer& strength);
    // First position, from `startIndex` down, whose card is weaker than `target`; 0 when none is or
    // `startIndex` is negative.
    static int FindFirstLowerOrEqual(const std::vector<rules::Card>& array, int startIndex, const rules::Card& target,
                                     const rules::PersonHeightComparer& strength);
};

}  // namespace players
