/*
 * Runs the registered callbacks phase by phase, once per Step, and asks the busy checks whether
 * more frames are needed. Callbacks and checks draw their ids from one counter, so an id is found
 * in just one of the two lists; removing an unknown id does nothing.
 */
#include "platform/time/FrameLoop.h"

#include <algorithm>

namespace platform {

int FrameLoop::Add(FramePhase phase, Callback callback) {
    const int id = nextId++;
    entries.push_back({id, phase, std::move(callback)});
    return id;
}

void FrameLoop::Remove(int id) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
}

int FrameLoop::AddBusyCheck(BusyCheck check) {
    const int id = nextId++;
    checks.push_back({id, std::move(check)});
    return id;
}

void FrameLoop::RemoveBusyCheck(int id) {
    checks.erase(std::remove_if(checks.begin(), checks.end(), [id](const Check& c) { return c.id == id; }),
                 checks.end());
}

void FrameLoop::Step(double realSeconds) {
    ++frames;
    lastStepStartedBusy = frameRequested || IsBusy();
    // Cleared before the phases run, so a request made by a callback during this frame survives to
    // the next.
    frameRequested = false;
    for (int phase = 0; phase < static_cast<int>(FramePhase::Count); ++phase) {
        if (phase == static_cast<int>(FramePhase::StateMachines)) clock.Advance(realSeconds);
        // A callback may add or remove callbacks: walk by id over a snapshot of this phase.
        std::vector<int> ids;
        for (const Entry& e : entries)
            if (static_cast<int>(e.phase) == phase) ids.push_back(e.id);
        // A callback added to the running phase waits for the next frame, while one added to a
        // later phase still runs in this one.
        for (int id : ids) {
            auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries.end()) continue;
            Callback callback = it->callback;  // the entry may go away while it runs
            callback(clock);
        }
    }
}

bool FrameLoop::IsBusy() const {
    return std::any_of(checks.begin(), checks.end(), [](const Check& c) { return c.check(); });
}

}  // namespace platform
