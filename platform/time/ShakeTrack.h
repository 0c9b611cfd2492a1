#pragma once
// A shake: the value jumps between random offsets, up to the strength and shrinking towards the end,
// and ends exactly where it started. The offsets come from the tween's own random source, so a shake
// never draws from the game's seeded deals.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/time/ValueTrack.h"

namespace platform {

// Offsets alternate sides, so the shake reads as a shake and not as a drift.
template <TweenValue T>
T ShakeOffset(RandomSource& random, const T& strength, int index) {
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    if constexpr (TweenXY<T> || TweenXYZ<T>) {
        const float angle = (index % 2) * std::numbers::pi_v<float> + random.Range(-1.2f, 1.2f);
        const float reach = random.Range(0.5f, 1.0f);
        T out = strength;
        out.x = strength.x * reach * std::cos(angle);
        out.y = strength.y * reach * std::sin(angle);
        if constexpr (TweenXYZ<T>) out.z = -side * strength.z * random.Range(0.5f, 1.0f);
        return out;
    } else {
        const float reach = random.Range(0.5f, 1.0f);
        return TweenScale(strength, side * reach);
    }
}

template <TweenValue T>
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(TweenGetter<T> getter, TweenSetter<T> setter, T strength, int vibrations, std::uint64_t seed)
        : getter(std::move(getter)),
          setter(std::move(setter)),
          strength(strength),
          vibrations(std::max(1, vibrations)),
          random(seed) {}

    void Capture(bool) override {
        origin = getter ? getter() : T{};
        const T none = TweenScale(strength, 0);
        offsets.assign(1, none);
        for (int i = 1; i < vibrations; ++i) {
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(vibrations);
            offsets.push_back(TweenScale(ShakeOffset(random, strength, i), fade));
        }
        offsets.push_back(none);
    }
    void Apply(float progress) override {
        if (!setter) return;
        if (!(progress > 0) || progress >= 1 || offsets.size() < 2) {
            setter(origin);
            return;
        }
        const float scaled = progress * static_cast<float>(offsets.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(scaled), offsets.size() - 2);
        const float k = scaled - static_cast<float>(i);
        setter(TweenAdd(origin, TweenLerp(offsets[i], offsets[i + 1], k)));
    }

private:
    TweenGetter<T> getter;
    TweenSetter<T> setter;
    T strength;
    int vibrations;
    RandomSource random;
    T origin{};
    std::vector<T> offsets;
};

}  // namespace platform
