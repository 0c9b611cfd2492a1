#pragma once
// Joins the end of a deal (the award, the round-end presentation, the score sheet) and of a game (the
// game-over screen) to the game's state machine.
namespace flow {
class GameFSM;
}

namespace app {

// `playersOwn`: the deals are the player's, so experience and the deal analytics are kept (not so for
// --autoplay).
void ConnectGameEndings(flow::GameFSM& game, bool playersOwn);

}  // namespace app
