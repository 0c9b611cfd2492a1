/*
 * Counts won deals in the stored preferences and sends an attribution event when the count lands
 * on a milestone. LogWinCount saves the new count first, then looks up the milestone's token,
 * which loads the token settings on first need. InitCount has to run before the first win: the
 * count in memory starts at 0, and LogWinCount would write 1 over the stored total.
 */
#include "services/analytics/WinCountLogManger.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "services/analytics/EventEcho.h"
#include "shell/settings/GameData.h"
#include "shell/settings/NumberText.h"

namespace services {

WinCountLogManger& WinCountLogManger::GetInstance() { return platform::Singleton<WinCountLogManger>::GetInstance(); }

void WinCountLogManger::InitCount() {
    auto& store = platform::Preferences();
    if (!store.HasKey(shell::StoredKeys::LevelCompleteCount)) store.SetInt(shell::StoredKeys::LevelCompleteCount, 0);
    GetInstance()._winCount = store.GetInt(shell::StoredKeys::LevelCompleteCount, 0);
}

void WinCountLogManger::LogWinCount(TurnMatchResult result) {
    if (result != TurnMatchResult::WIN) return;
    WinCountLogManger& self = GetInstance();
    // The cap keeps the increment clear of int overflow; once there, wins are saved without
    // raising the count.
    if (self._winCount < 1000000000) ++self._winCount;
    platform::Preferences().SetInt(shell::StoredKeys::LevelCompleteCount, self._winCount);
    if (std::find(kMilestones.begin(), kMilestones.end(), self._winCount) == kMilestones.end()) return;
    const std::string token = TokenFor(self._winCount);
    if (token.empty()) return;
    const platform::AnalyticsParameters parameters = {{"deals_won", std::to_string(self._winCount)}};
    self.service.Send(token, parameters);
    platform::LogInfo(EventEcho(kServiceName, token, parameters));
}

void WinCountLogManger::LoadTokens() {
    // Set before the read, so missing or malformed settings are read and reported once, not at
    // each milestone.
    tokensLoaded = true;
    const auto text = platform::Resources().ReadText("Configurations/AttributionTokens");
    // With exceptions off, bad JSON parses to a discarded value, which fails the object test just
    // as the null from a missing text does.
    const auto config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!config.is_object()) {
        platform::LogError("Configurations/AttributionTokens missing or not a JSON object; no milestone events");
        return;
    }
    for (const auto& [milestone, token] : config.items()) {
        const auto count = shell::ParseIntText(milestone);
        if (count && token.is_string()) tokens[*count] = token.get<std::string>();
    }
}

std::string WinCountLogManger::TokenFor(int milestone) {
    WinCountLogManger& self = GetInstance();
    if (!self.tokensLoaded) self.LoadTokens();
    const auto found = self.tokens.find(milestone);
    if (found == self.tokens.end() || found->second.empty()) {
        platform::LogError(fmt::format("No attribution token for {} deals won", milestone));
        return {};
    }
    return found->second;
}

}  // namespace services
