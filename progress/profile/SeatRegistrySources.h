#pragma once
// Connects the seat registry of the rules to what it cannot read itself: the name files of the current
// language, the avatar in use and the player's name. Call once when the app starts.
namespace rules {
class PlayerController;
}

namespace progress {

void ConnectSeatRegistry(rules::PlayerController& players);

}  // namespace progress
