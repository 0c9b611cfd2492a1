#pragma once
// Delayed calls on the game clock. A callback runs on the first frame on which more than its delay in
// game seconds has passed; with a repeat count it runs every delay seconds that many times (0: without
// end). A timer bound to objects is dropped without running once one of them has been destroyed.
// PasueAll holds every timer made without the ignore-pause flag until UnPasueAll. Callbacks may add and
// stop timers freely.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Singleton.h"
#include "platform/time/DelayFun.h"

namespace platform {

using DelayId = std::uint64_t;  // 0 names no timer

class DelayManager : public Singleton<DelayManager> {
public:
    DelayManager();
    ~DelayManager();
    DelayManager(const DelayManager&) = delete;
    DelayManager& operator=(const DelayManager&) = delete;

    DelayId DelayCallBack(float delay, std::function<void()> callBack, std::vector<LifeWatch> dependence = {});
    DelayId DelayCallBack(float delay, std::function<void()> callBack, int repeatCount, bool ignorePause = false,
                          std::vector<LifeWatch> dependence = {});

    // Cancels one timer; false when it has already run out or been stopped.
    bool Stop(DelayId id);
    bool IsPending(DelayId id) const;

    void PasueAll() { paused = true; }
    void UnPasueAll() { paused = false; }
    bool IsPaused() const { return paused; }
    void StopAll();

    int PendingCount() const;
    // Timers made so far, idle ones included.
    int TimerCount() const { return static_cast<int>(timers.size()); }

private:
    void RunPass();
    void Release(DelayFun& timer);
    DelayFun* Find(DelayId id) const;

    std::vector<std::unique_ptr<DelayFun>> timers;
    bool paused = false;
    int delaysPhaseId = 0;
    int busyCheckId = 0;
};

}  // namespace platform
