#pragma once
// One frame of the game, in a fixed order of phases: input, clock, state machine checks, timed
// sequences, delayed calls, tweens, back key, end of frame, render. Systems register a callback for
// their phase; the backend (window or headless) calls Step once per frame with the real time passed.
#include <functional>
#include <vector>

#include "platform/time/GameClock.h"

namespace platform {

enum class FramePhase { Input, StateMachines, Sequences, Delays, Tweens, BackKey, EndOfFrame, Render, Count };

class FrameLoop {
public:
    using Callback = std::function<void(const GameClock&)>;
    using BusyCheck = std::function<bool()>;

    // Callbacks of one phase run in the order they were added. The id removes the callback again.
    int Add(FramePhase phase, Callback callback);
    void Remove(int id);
    // A system that has work waiting on time (running tweens, waiting sequences) says so here, so the
    // window loop knows whether it may sleep until the next event.
    int AddBusyCheck(BusyCheck check);
    // A system whose waiting work only checks a condition each frame (a sequence waiting until
    // something holds) says so here instead. What it waits for comes from outside the frame's own
    // timing (a tap, a service's report), so with nothing else busy the window loop checks it every
    // WatchSeconds rather than drawing every frame for it.
    int AddWatchCheck(BusyCheck check);
    void RemoveBusyCheck(int id);  // either kind
    static constexpr double WatchSeconds = 0.5;

    // Advances the clock by realSeconds (game time by realSeconds times the time factor) and runs
    // every phase once. The clock moves after input, so a tap lands on the frame it arrived in.
    void Step(double realSeconds);
    bool IsBusy() const;
    bool IsWatching() const;
    // Whether the window loop must step again before it may sleep: something is busy, or the last
    // frame began busy or was asked for, since its work (a timer that set a flag, a tapped button)
    // may need one more frame to be seen by the checks that ran before it.
    bool NeedsNextFrame() const { return frameRequested || lastStepStartedBusy || IsBusy(); }
    // The backend asks for a frame after waking on an event, so the event's frame is followed by one.
    void RequestFrame() { frameRequested = true; }

    GameClock& Clock() { return clock; }
    const GameClock& Clock() const { return clock; }
    long long FrameCount() const { return frames; }

private:
    struct Entry {
        int id;
        FramePhase phase;
        Callback callback;
    };
    struct Check {
        int id;
        BusyCheck check;
        bool watch;
    };
    GameClock clock;
    std::vector<Entry> entries;
    std::vector<Check> checks;
    std::vector<int> snapshot;  // ids of the phase being run
    int nextId = 1;
    long long frames = 0;
    bool frameRequested = false;
    bool lastStepStartedBusy = false;
};

}  // namespace platform
