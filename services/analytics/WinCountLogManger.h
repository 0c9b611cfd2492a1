#pragma once
// Deals won by the player's side in either mode, stored under "LevelCompleteCount_KEY_en"; the 10th,
// 20th, 50th, 120th, 250th and 500th each send one milestone event to the attribution service. The
// event tokens the attribution service issued are settings ("Configurations/AttributionTokens").
#include <array>
#include <map>
#include <string>

#include "platform/core/AnalyticsSink.h"
#include "services/analytics/TurnMatchResult.h"

namespace services {

class WinCountLogManger {
public:
    static constexpr std::array<int, 6> kMilestones = {10, 20, 50, 120, 250, 500};
    static constexpr const char* kServiceName = "attribution";

    static WinCountLogManger& GetInstance();

    static void InitCount();
    static void LogWinCount(TurnMatchResult result);
    static int WinCount() { return GetInstance()._winCount; }

    // The milestone's token; empty (and logged) when the settings lack it.
    static std::string TokenFor(int milestone);

    int _winCount = 0;

private:
    void LoadTokens();

    bool tokensLoaded = false;
    std::map<int, std::string> tokens;
    platform::AnalyticsSink service{kServiceName};
};

}  // namespace services
