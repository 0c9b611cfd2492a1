#pragma once
// Counts a number from one value to another and reports every step (score and experience counters).
#include <functional>
#include <utility>

#include "platform/time/TweenTrack.h"
#include "platform/time/TweenValueMath.h"

namespace platform {

class CounterTrack final : public TweenTrack {
public:
    CounterTrack(float from, float to, std::function<void(float)> onStep)
        : from(from), to(to), onStep(std::move(onStep)) {}

    void Capture(bool relative) override {
        if (relative) to = from + to;
    }
    void Apply(float progress) override {
        if (onStep) onStep(progress == 1 ? to : TweenLerp(from, to, progress));
    }

private:
    float from;
    float to;
    std::function<void(float)> onStep;
};

}  // namespace platform
