#pragma once
// A handle to a running tween, made by the TweenManager (platform::Tweens()). Settings are chained:
//     Tweens().To(getScale, setScale, Vec3{1.2f, 1.2f, 1}, 0.3).SetEase(EaseType::OutBack).SetLink(card);
// Settings take effect when they are made before the tween starts (at its first frame). A handle to a
// finished tween is harmless: every call does nothing.
#include <cstdint>
#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/time/Ease.h"
#include "platform/time/TweenRecord.h"

namespace platform {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id(id) {}

    std::uint64_t Id() const { return id; }
    // Not yet finished: waiting for its delay, running or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds of one loop and, with all loops and the delay, of the whole tween (infinite when endless).
    double Duration() const;
    double TotalDuration() const;

    Tween& SetEase(EaseType ease);
    // overshootOrAmplitude and period shape Back, Elastic and Flash (see Ease.h).
    Tween& SetEase(EaseType ease, float overshootOrAmplitude, float period = 0);
    Tween& SetDelay(double seconds);
    // loops -1 repeats without end. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an amount added to the start value.
    Tween& SetRelative(bool relative = true);
    // Runs on real time, unaffected by the game speed and by a stopped clock.
    Tween& SetRealTime(bool realTime = true);
    // A key for Tweens().Kill(target): usually the object whose value is tweened.
    Tween& SetTarget(const void* target);
    // The tween dies quietly, without any callback, once this lifetime has ended.
    Tween& SetLink(const Lifetime& life);
    Tween& SetLink(LifeWatch life);
    // Being killed completes it instead: the end value is set and OnComplete runs.
    Tween& SetCompleteOnKill(bool complete = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // When it goes for any reason but a dead link.
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Jumps to the end: the end value is set and OnComplete runs. An endless tween ends its loop.
    void Complete();
    void Kill(bool complete = false);

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    TweenRecord* Record() const;

private:
    std::uint64_t id = 0;
};

}  // namespace platform
