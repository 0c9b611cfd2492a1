#include "flow/fsm/MonoHelper.h"

#include <algorithm>
#include <exception>
#include <string>

#include "flow/fsm/State.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/time/MainLoop.h"

namespace NewThemeFrame::FSM {

MonoHelper::MonoHelper() {
    object = platform::CurrentScene().SystemRoot().CreateChild("MonoHelper");
    objectLife = object->Watch();
    platform::FrameLoop& loop = platform::MainLoop();
    waitFromFrame = loop.FrameCount();
    waitFromGameTime = loop.Clock().GameTime();
    phaseId = loop.Add(platform::FramePhase::StateMachines, [this](const platform::GameClock& clock) { Tick(clock); });
    // Flags change only in frames the loop runs anyway (input, timers, sequences, tweens), and the loop
    // steps once more after such a frame. So an idle machine lets the loop sleep; it keeps frames coming
    // only while new states still wait for their first check, or while it waits on its own interval.
    busyCheckId = loop.AddBusyCheck([this] {
        if (listChanged) return true;
        return invokeInterval > 0 &&
               std::any_of(needUpdateEventStates.begin(), needUpdateEventStates.end(),
                           [](const State* s) { return static_cast<bool>(s->OnStateUpdate); });
    });
}

MonoHelper::~MonoHelper() {
    platform::FrameLoop& loop = platform::MainLoop();
    loop.Remove(phaseId);
    loop.RemoveBusyCheck(busyCheckId);
    if (platform::Element* mine = Object(); mine && platform::Engine::HasInstance()) mine->Destroy();
}

platform::Element* MonoHelper::Object() const { return platform::Expired(objectLife) ? nullptr : object; }

void MonoHelper::AddUpdateEventState(State* state) {
    if (!state || std::find(needUpdateEventStates.begin(), needUpdateEventStates.end(), state) !=
                      needUpdateEventStates.end())
        return;
    needUpdateEventStates.push_back(state);
    listChanged = true;
}

void MonoHelper::RemoveUpdateEventState(State* state) {
    auto it = std::find(needUpdateEventStates.begin(), needUpdateEventStates.end(), state);
    if (it != needUpdateEventStates.end()) {
        needUpdateEventStates.erase(it);
        listChanged = true;
    }
}

void MonoHelper::Tick(const platform::GameClock& clock) {
    const long long frame = platform::MainLoop().FrameCount();
    if (invokeInterval > 0) {
        // The same slack as the sequences' waits: sums of frame times drift by a few ulps.
        if (clock.GameTime() - waitFromGameTime + 1e-9 < invokeInterval) return;
    } else if (frame <= waitFromFrame) {
        return;
    }
    waitFromFrame = frame;
    waitFromGameTime = clock.GameTime();
    listChanged = false;  // a transition during the walk sets it again
    Walk();
}

void MonoHelper::Walk() {
    // A transition takes the old state out and appends the new one: read the list afresh at each index.
    for (std::size_t i = 0; i < needUpdateEventStates.size(); ++i) {
        State* state = needUpdateEventStates[i];
        if (!state->OnStateUpdate) continue;
        const StateAction action = state->OnStateUpdate;  // the action may replace itself
        try {
            action(*state);
        } catch (const std::exception& e) {  // game code in a condition or an enter action
            platform::LogError(std::string("State ") + state->StateName() + " update failed: " + e.what());
        }
    }
}

}  // namespace NewThemeFrame::FSM
