#pragma once
// Which ad service the game talks to, and the ad client that fronts it, made at start-up.
#include <optional>
#include <string>

namespace app {

enum class AdServiceKind { Off, Simulated };

// "off" or "simulated"; nothing for any other word.
std::optional<AdServiceKind> AdServiceKindNamed(const std::string& name);
// The choice of "Configurations/AdService" ("service"); off when it is missing or unreadable.
AdServiceKind ConfiguredAdService();
// The ad client on the scene's managers, over the chosen service.
void StartAdClient(AdServiceKind kind);

}  // namespace app
