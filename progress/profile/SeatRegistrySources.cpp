/*
 * Gives the seat registry its hooks as lambdas, so the rules can reach names, the avatar in use
 * and saved preferences without including this layer. Nothing is read while connecting: each
 * source is asked when the registry calls it, so a new name or avatar shows up at the next call.
 */
#include "progress/profile/SeatRegistrySources.h"

#include "platform/core/AppContext.h"
#include "progress/profile/HeadInfoManger.h"
#include "progress/rank/PlayerRank.h"
#include "rules/PlayerController.h"
#include "shell/localization/ComputerPlayerNames.h"

namespace progress {

void ConnectSeatRegistry(rules::PlayerController& players) {
    players.nameFilesLoader = [](rules::PlayerController& registry) {
        shell::ComputerPlayerNames::ReadNameFiles();
        const auto& names = shell::ComputerPlayerNames::GetInstance();
        // Without name files the loader logged it; the registry keeps whatever lists it had.
        if (!names.Male.empty() || !names.Female.empty()) registry.SetNameLists(names.Male, names.Female);
    };
    players.humanAvatarSource = [] { return HeadInfoManger::CurItemIndex(); };
    players.humanNameSource = [] { return PlayerRank::GetInstance().name; };
    // The three lambdas below each copy the key, as this local is gone by the time the registry
    // calls them.
    const std::string key = rules::PlayerController::kAiHeadTokenIndexKey;
    players.loadAiAvatars = [key] {
        auto& preferences = platform::Preferences();
        return preferences.HasKey(key) ? preferences.GetString(key) : std::string();
    };
    players.saveAiAvatars = [key](const std::string& avatars) { platform::Preferences().SetString(key, avatars); };
    players.forgetAiAvatars = [key] { platform::Preferences().DeleteKey(key); };
}

}  // namespace progress
