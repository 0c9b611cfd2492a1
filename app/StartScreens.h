#pragma once
// Joins the lobby and the hall to the game's state machine: the lobby first (it raises isInit), the
// hall after it and after every game, closed when a game starts.
namespace flow {
class GameFSM;
}

namespace app {

// `offerWelcome`: the first start's welcome dialog may open over the hall (not for --autoplay).
void ConnectStartScreens(flow::GameFSM& game, bool offerWelcome);

}  // namespace app
