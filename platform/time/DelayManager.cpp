/*
 * Runs callbacks after a delay in game seconds, from a pool of reusable timers. DelayCallBack
 * fills an idle timer and returns its new serial as the id; RunPass, called by the main loop in
 * its Delays phase, adds up the time passed and runs what is due. A serial of 0 marks a timer
 * idle. The destructor unregisters from the main loop because both callbacks registered there hold
 * this manager.
 */
#include "platform/time/DelayManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"

namespace platform {
namespace {

// Shared by every manager the app ever makes, so an id from before a reset never names a new timer.
std::uint64_t nextDelaySerial = 1;

}  // namespace

DelayManager::DelayManager() {
    FrameLoop& loop = MainLoop();
    delaysPhaseId = loop.Add(FramePhase::Delays, [this](const GameClock&) { RunPass(); });
    // Timers held by a pause don't count as busy, so they alone don't keep the window loop awake.
    busyCheckId = loop.AddBusyCheck([this] {
        return std::any_of(timers.begin(), timers.end(),
                           [this](const auto& t) { return t->Active() && (!paused || t->ignorePause); });
    });
}

DelayManager::~DelayManager() {
    FrameLoop& loop = MainLoop();
    loop.Remove(delaysPhaseId);
    loop.RemoveBusyCheck(busyCheckId);
}

DelayId DelayManager::DelayCallBack(float delay, std::function<void()> callBack, std::vector<LifeWatch> dependence) {
    return DelayCallBack(delay, std::move(callBack), 1, false, std::move(dependence));
}

DelayId DelayManager::DelayCallBack(float delay, std::function<void()> callBack, int repeatCount, bool ignorePause,
                                    std::vector<LifeWatch> dependence) {
    if (!callBack) {
        LogWarning("DelayCallBack without a callback: nothing to run");
        return 0;
    }
    // Written as a negation so that NaN, for which every comparison is false, is caught along with
    // negative delays.
    if (!(delay >= 0) || std::isinf(delay)) {
        LogWarning(fmt::format("DelayCallBack with delay {}: using 0", delay));
        delay = 0;
    }
    if (repeatCount < 0) {
        LogWarning(fmt::format("DelayCallBack with repeat count {}: running once", repeatCount));
        repeatCount = 1;
    }
    // A timer on its last run is already inactive while its callback is on the stack; refilling it
    // then would overwrite the running callback.
    auto idle = std::find_if(timers.begin(), timers.end(),
                             [](const auto& t) { return !t->Active() && !t->executing; });
    if (idle == timers.end()) {
        timers.push_back(std::make_unique<DelayFun>());
        idle = timers.end() - 1;
    }
    DelayFun& timer = **idle;
    timer.serial = nextDelaySerial++;
    timer.delay = delay;
    timer.callBack = std::move(callBack);
    timer.repeatCount = repeatCount;
    timer.runs = 0;
    timer.ignorePause = ignorePause;
    timer.dependence = std::move(dependence);
    timer.elapsed = 0;
    timer.lastGameTime = MainLoop().Clock().GameTime();
    return timer.serial;
}

bool DelayManager::Stop(DelayId id) {
    DelayFun* timer = Find(id);
    if (!timer) return false;
    Release(*timer);
    return true;
}

bool DelayManager::IsPending(DelayId id) const {
    const DelayFun* timer = Find(id);
    return timer && !timer->DependenceGone();
}

void DelayManager::StopAll() {
    for (const auto& timer : timers)
        if (timer->Active()) Release(*timer);
}

int DelayManager::PendingCount() const {
    return static_cast<int>(std::count_if(timers.begin(), timers.end(),
                                          [](const auto& t) { return t->Active() && !t->DependenceGone(); }));
}

void DelayManager::RunPass() {
    const double now = MainLoop().Clock().GameTime();
    // Timers added by a callback are not looked at before the next frame.
    const std::size_t count = timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Stays valid when a callback adds timers: the vector may move its pointers, but not the
        // timers they own.
        DelayFun& timer = *timers[i];
        const double passed = now - timer.lastGameTime;
        // Moved on for paused timers too, so the time spent in a pause is not counted afterwards.
        timer.lastGameTime = now;
        if (!timer.Active() || timer.executing) continue;
        if (timer.DependenceGone()) {
            Release(timer);
            continue;
        }
        if (paused && !timer.ignorePause) continue;
        timer.elapsed += passed;
        // Strictly greater, so a new timer with delay 0 still waits until some game time has
        // passed.
        if (!(timer.elapsed > timer.delay)) continue;
        // The surplus counts towards the next run, and a timer runs at most once a pass. With
        // delay 0.1 and 0.25 seconds passed it runs once and keeps 0.15, enough to run again in
        // the next pass.
        timer.elapsed -= timer.delay;
        ++timer.runs;
        const std::uint64_t serial = timer.serial;
        const bool last = timer.repeatCount > 0 && timer.runs >= timer.repeatCount;
        if (last) timer.serial = 0;  // idle before it runs: the callback sees it as done
        timer.executing = true;
        // An exception ends only this run: a repeating timer stays active, and the timers after it
        // still get their turn.
        try {
            timer.callBack();
        } catch (const std::exception& e) {
            LogError(fmt::format("Delayed call {} threw: {}", serial, e.what()));
        } catch (...) {
            LogError(fmt::format("Delayed call {} threw", serial));
        }
        timer.executing = false;
        // Reached after the last run, or when the callback stopped its own timer; its captures can
        // be dropped now that it has returned.
        if (!timer.Active()) Release(timer);
    }
}

void DelayManager::Release(DelayFun& timer) {
    timer.serial = 0;
    timer.dependence.clear();
    // Its captures go now, unless it is the callback that is running.
    if (!timer.executing) timer.callBack = nullptr;
}

DelayFun* DelayManager::Find(DelayId id) const {
    // Idle timers have serial 0, so without this check id 0 would match one of them.
    if (id == 0) return nullptr;
    for (const auto& timer : timers)
        if (timer->serial == id) return timer.get();
    return nullptr;
}

}  // namespace platform
