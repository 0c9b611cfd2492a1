/*
 * Advances both clocks by one frame; a negative step counts as zero, so neither runs backwards.
 */
#include "platform/time/GameClock.h"

namespace platform {

void GameClock::Advance(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    realDelta = realSeconds;
    gameDelta = realSeconds * timeFactor;
    realTime += realDelta;
    gameTime += gameDelta;
}

}  // namespace platform
