#pragma once
// Joins the player's statistics, level and experience bar to the game's state machine: a game started
// or ended, a contract taken, the table's bar.
namespace flow {
class GameFSM;
}

namespace app {

void ConnectProgress(flow::GameFSM& game);

}  // namespace app
