#pragma once
// A punch: the value swings out by the punch amount and back, vibrating with a decaying swing, and ends
// exactly where it started. elasticity 1 swings as far back as out; 0 never goes behind the start.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/time/ValueTrack.h"

namespace platform {

// The punch's share of its full amount at progress t (0..1): vibrations full swings, fading linearly.
inline float PunchWave(float t, int vibrations, float elasticity) {
    if (!(t > 0) || t >= 1) return 0;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrations)) * t);
    const float swing = wave < 0 ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
    return swing * (1 - t);
}

template <TweenValue T>
class PunchTrack final : public TweenTrack {
public:
    PunchTrack(TweenGetter<T> getter, TweenSetter<T> setter, T punch, int vibrations, float elasticity)
        : getter(std::move(getter)),
          setter(std::move(setter)),
          punch(punch),
          vibrations(vibrations),
          elasticity(elasticity) {}

    void Capture(bool) override { origin = getter ? getter() : T{}; }
    void Apply(float progress) override {
        if (!setter) return;
        const float share = PunchWave(progress, vibrations, elasticity);
        setter(share == 0 ? origin : TweenAdd(origin, TweenScale(punch, share)));
    }

private:
    TweenGetter<T> getter;
    TweenSetter<T> setter;
    T punch;
    int vibrations;
    float elasticity;
    T origin{};
};

}  // namespace platform
