#pragma once
// Game time runs at real time times the time factor (1.5 normally, 2.5 with the quick game, 0 while
// the in-game menu holds the game); real time runs regardless.
namespace platform {

class GameClock {
public:
    void Advance(double realSeconds);

    double TimeFactor() const { return timeFactor; }
    void SetTimeFactor(double factor) { timeFactor = factor < 0 ? 0 : factor; }

    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    // Seconds that passed in the current frame.
    double GameDelta() const { return gameDelta; }
    double RealDelta() const { return realDelta; }

private:
    double timeFactor = 1.0;
    double gameTime = 0;
    double realTime = 0;
    double gameDelta = 0;
    double realDelta = 0;
};

}  // namespace platform
