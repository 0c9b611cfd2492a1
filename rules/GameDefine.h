#pragma once
// The contract levels' values and texts, indexed by BidScore. "Capot", "General" and "Gen." are
// localization keys, looked up once when the texts are first asked for; they then keep that language.
#include <array>
#include <functional>
#include <string>

#include "rules/BidScore.h"

namespace rules {

class GameDefine {
public:
    static constexpr std::array<int, 11> CoincheScoreOptionsValue = {80,  90,  100, 110, 120, 130,
                                                                     140, 150, 160, 250, 500};

    // Bidding panel texts ("80" .. "160", localized "Capot", localized "General").
    static const std::array<std::string, 11>& CoincheScoreOptions();
    // Contract badge and score sheet texts ("80" .. "160", localized "Capot", localized "Gen.").
    static const std::array<std::string, 11>& CoincheScoreValue();

    // The contract's value; 0, with a log line, for Default or an out-of-range level.
    static int ContractValue(BidScore bidScore);

    // The localization lookup the texts are built with; set it before they are first shown.
    // Without it the keys themselves are used.
    static void SetTextLookup(std::function<std::string(const std::string& key)> lookup);
};

}  // namespace rules
