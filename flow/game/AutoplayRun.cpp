#include "flow/game/AutoplayRun.h"

#include <chrono>

#include "flow/game/GameFSM.h"
#include "flow/round/GameDriver.h"
#include "flow/table/TableRound.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/MainLoop.h"

namespace flow {
namespace {

// Frames short enough that a tap is still a tap (under 0.3 s of real time), on a fast game clock, so
// a wait of a second or two passes in one frame.
constexpr double FrameSeconds = 0.25;
constexpr double GameSecondsPerRealSecond = 8;
// Frames of one deal, throw-ins before it included, beyond which it is stuck: a thrown-in deal takes
// some 60 frames here, a played one under 200, and long runs of throw-ins happen.
constexpr long long MostFramesPerDeal = 20000;

}  // namespace

AutoplayResult RunAutoplay(platform::HeadlessBackend& backend, GameFSM& game, long long deals,
                           const std::function<void()>& afterDeal) {
    AutoplayResult result;
    backend.SetDrawing(false);
    platform::GameClock& clock = platform::MainLoop().Clock();
    const auto started = std::chrono::steady_clock::now();
    const long long first = game.DealsSettled();
    long long dealStartedAt = 0;
    while (game.DealsSettled() - first < deals) {
        // A stopped clock (the menu) stays stopped.
        if (clock.TimeFactor() > 0) clock.SetTimeFactor(GameSecondsPerRealSecond);
        const long long before = game.DealsSettled();
        backend.Step(FrameSeconds);
        ++result.frames;
        if (game.DealsSettled() != before) {
            dealStartedAt = result.frames;
            if (afterDeal) afterDeal();
        } else if (result.frames - dealStartedAt > MostFramesPerDeal) {
            result.stuck = true;
            result.stuckIn = game.stateName;
            if (GameDriver* driver = game.Driver()) {
                const RoundNeed& need = driver->Round().Next();
                result.stuckIn +=
                    std::string(" waiting for ") + NeedKindName(need.kind) + " of seat " + std::to_string(need.seat);
            }
            if (TableRound* round = game.Round())
                result.stuckIn += round->WaitingForHumanCall()   ? ", the human's call"
                                  : round->WaitingForHumanCard() ? ", the human's card"
                                                                 : "";
            break;
        }
    }
    result.deals = game.DealsSettled() - first;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    backend.SetDrawing(true);
    return result;
}

}  // namespace flow
