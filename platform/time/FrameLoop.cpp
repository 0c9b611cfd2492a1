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
    checks.push_back({id, std::move(check), false});
    return id;
}

int FrameLoop::AddWatchCheck(BusyCheck check) {
    const int id = nextId++;
    checks.push_back({id, std::move(check), true});
    return id;
}

void FrameLoop::RemoveBusyCheck(int id) {
    checks.erase(std::remove_if(checks.begin(), checks.end(), [id](const Check& c) { return c.id == id; }),
                 checks.end());
}

void FrameLoop::Step(double realSeconds) {
    ++frames;
    lastStepStartedBusy = frameRequested || IsBusy();
    frameRequested = false;
    for (int phase = 0; phase < static_cast<int>(FramePhase::Count); ++phase) {
        if (phase == static_cast<int>(FramePhase::StateMachines)) clock.Advance(realSeconds);
        // A callback may add or remove callbacks: walk by id over a snapshot of this phase. The ids
        // go on one shared stack, so a frame allocates nothing and a nested Step keeps ours intact.
        const std::size_t begin = snapshot.size();
        for (const Entry& e : entries)
            if (static_cast<int>(e.phase) == phase) snapshot.push_back(e.id);
        const std::size_t end = snapshot.size();
        for (std::size_t i = begin; i < end; ++i) {
            const int id = snapshot[i];
            auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries.end()) continue;
            Callback callback = it->callback;  // the entry may go away while it runs
            callback(clock);
        }
        snapshot.resize(begin);
    }
}

bool FrameLoop::IsBusy() const {
    return std::any_of(checks.begin(), checks.end(), [](const Check& c) { return !c.watch && c.check(); });
}

bool FrameLoop::IsWatching() const {
    return std::any_of(checks.begin(), checks.end(), [](const Check& c) { return c.watch && c.check(); });
}

}  // namespace platform
