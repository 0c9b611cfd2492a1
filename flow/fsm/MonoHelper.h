#pragma once
// The update driver of the state machines: one for the whole app, made the first time the framework
// touches it, with its object "MonoHelper" among the scene's managers. Every frame (or every invokeInterval game seconds, when that is above 0), in the state
// machine phase of the main loop, it runs the update action of each active state, in the order the
// states became active. Its first walk comes one frame (or one interval) after it was made.
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Singleton.h"
#include "platform/time/GameClock.h"

namespace platform {
class Element;
}

namespace NewThemeFrame::FSM {

class State;

class MonoHelper : public platform::Singleton<MonoHelper> {
public:
    MonoHelper();
    ~MonoHelper();
    MonoHelper(const MonoHelper&) = delete;
    MonoHelper& operator=(const MonoHelper&) = delete;

    void AddUpdateEventState(State* state);
    void RemoveUpdateEventState(State* state);
    const std::vector<State*>& NeedUpdateEventStates() const { return needUpdateEventStates; }

    // Its object in the scene, while the scene has it.
    platform::Element* Object() const;

    float InvokeInterval() const { return invokeInterval; }
    void InvokeInterval(float seconds) { invokeInterval = seconds; }

private:
    void Tick(const platform::GameClock& clock);
    void Walk();

    std::vector<State*> needUpdateEventStates;
    float invokeInterval = -1;
    // The active list changed (a state entered or left) since the last walk: the new states' checks
    // are still to run, so the loop must not sleep yet.
    bool listChanged = true;
    long long waitFromFrame = 0;
    double waitFromGameTime = 0;
    platform::Element* object = nullptr;
    platform::LifeWatch objectLife;
    int phaseId = 0;
    int busyCheckId = 0;
};

}  // namespace NewThemeFrame::FSM
