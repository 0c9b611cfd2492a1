#pragma once
// Runs the table headless as fast as its frames go while the AutoPlayer answers for the human:
// drawing off, the game clock fast, every deal through the state machine, the screen and the panels.
#include <functional>
#include <string>

namespace platform {
class HeadlessBackend;
}

namespace flow {

class GameFSM;

struct AutoplayResult {
    long long deals = 0;  // settled
    long long frames = 0;
    long long games = 0;  // game-over screens reached
    double seconds = 0;
    bool stuck = false;   // a deal did not end within a bounded game time
    std::string stuckIn;  // the state it stopped in
};

// Steps until `deals` more deals are settled. `afterDeal` (optional) is told after each one.
AutoplayResult RunAutoplay(platform::HeadlessBackend& backend, GameFSM& game, long long deals,
                           const std::function<void()>& afterDeal = {});

}  // namespace flow
