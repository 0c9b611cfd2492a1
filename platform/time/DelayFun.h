#pragma once
// One timer of the DelayManager. Timers are kept and reused once idle, so a busy table does not
// allocate a timer per delayed call.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Lifetime.h"

namespace platform {

struct DelayFun {
    std::uint64_t serial = 0;  // the id of its current use; 0 while idle
    float delay = 0;
    std::function<void()> callBack;
    int repeatCount = 1;  // runs in all; 0 runs without end
    int runs = 0;
    bool ignorePause = false;
    std::vector<LifeWatch> dependence;
    double elapsed = 0;       // game seconds counted towards the next run
    double lastGameTime = 0;  // the game clock when it was last looked at
    bool executing = false;   // its callback is on the stack: not to be reused meanwhile

    bool Active() const { return serial != 0; }
    bool DependenceGone() const {
        for (const LifeWatch& watch : dependence)
            if (Expired(watch)) return true;
        return false;
    }
};

}  // namespace platform
