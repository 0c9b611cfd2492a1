#pragma once
// Drives a value from where it is to an end value (or by an amount, when relative).
#include <functional>
#include <utility>

#include "platform/time/TweenTrack.h"
#include "platform/time/TweenValueMath.h"

namespace platform {

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(const T&)>;

template <TweenValue T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(TweenGetter<T> getter, TweenSetter<T> setter, T end)
        : getter(std::move(getter)), setter(std::move(setter)), end(end) {}

    void Capture(bool relative) override {
        from = getter ? getter() : T{};
        to = relative ? TweenAdd(from, end) : end;
    }
    void Apply(float progress) override {
        if (!setter) return;
        // The ends are set exactly: from + (to - from) * 1 need not equal to.
        if (progress == 1) setter(to);
        else if (progress == 0) setter(from);
        else setter(TweenLerp(from, to, progress));
    }

private:
    TweenGetter<T> getter;
    TweenSetter<T> setter;
    T end;
    T from{};
    T to{};
};

}  // namespace platform
