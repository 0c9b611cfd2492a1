#pragma once
// The state of one tween or tween sequence, owned by the TweenManager; game code holds a Tween handle.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/time/Ease.h"
#include "platform/time/TweenTrack.h"

namespace platform {

enum class LoopType { Restart, Yoyo };

struct TweenRecord;

// One entry of a tween sequence: a nested tween, or a callback at a time.
struct TweenItem {
    double start = 0;
    std::unique_ptr<TweenRecord> tween;
    std::function<void()> callback;
    bool fired = false;
};

struct TweenRecord {
    std::uint64_t id = 0;
    TweenRecord* parent = nullptr;  // the sequence this tween belongs to
    std::unique_ptr<TweenTrack> track;
    bool isSequence = false;
    std::vector<TweenItem> items;
    double lastItemStart = 0;  // where Join puts the next item

    // Settings.
    const void* target = nullptr;
    LifeWatch link;
    bool linked = false;
    bool realTime = false;
    double delay = 0;
    double duration = 0;  // of one loop
    int loops = 1;        // -1: without end
    LoopType loopType = LoopType::Restart;
    EaseType ease = EaseType::OutQuad;
    float easeParameter = std::numeric_limits<float>::quiet_NaN();  // NaN: the curve's usual one
    float easePeriod = 0;
    bool relative = false;
    bool completeOnKill = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    double elapsed = 0;  // delay included
    double lastGameTime = 0;
    double lastRealTime = 0;
    bool started = false;    // the delay is over and the start value read
    bool completed = false;  // reached the end of its last loop
    bool finished = false;   // gone: completed or killed; freed after the current pass
    bool paused = false;
    long long lastLoop = 0;  // sequences: the loop and local time last shown
    double lastLocal = 0;

    bool LinkEnded() const { return linked && platform::Expired(link); }
    bool Endless() const { return loops < 0; }
    double TotalDuration() const {
        return Endless() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }
};

}  // namespace platform
