#pragma once
// Makes and runs the tweens: every frame in the Tweens phase, each running tween advances by the frame's
// game time (or real time), in the order the tweens were made. Generic values only (numbers and
// structs with x, y, z or r, g, b, a members); the element shortcuts (move, rotate, scale, fade...) are
// built on these.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/time/PathTrack.h"
#include "platform/time/PunchTrack.h"
#include "platform/time/ShakeTrack.h"
#include "platform/time/Tween.h"
#include "platform/time/TweenPath.h"
#include "platform/time/TweenSequence.h"
#include "platform/time/ValueTrack.h"

namespace platform {

class TweenManager : public Singleton<TweenManager> {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The value type a getter gives: a number, or a struct with x, y (and z) or r, g, b, a members.
    template <class Getter>
    using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

    // From the value the getter gives when the tween starts to the end value:
    //     Tweens().To([&] { return e.LocalScale(); }, [&](Vec3 s) { e.SetLocalScale(s); }, {1, 1, 1}, 0.3);
    template <class Getter, class Setter>
    Tween To(Getter getter, Setter setter, std::type_identity_t<ValueOf<Getter>> end, double duration) {
        using T = ValueOf<Getter>;
        return Make(
            std::make_unique<ValueTrack<T>>(TweenGetter<T>(std::move(getter)), TweenSetter<T>(std::move(setter)), end),
            duration);
    }

    // Counts from one number to another, handing every step's value to onStep (the end value exactly).
    Tween Counter(float from, float to, double duration, std::function<void(float)> onStep);

    // Swings out by punch and back, vibrations times, ending where it started. Linear unless eased.
    template <class Getter, class Setter>
    Tween Punch(Getter getter, Setter setter, std::type_identity_t<ValueOf<Getter>> punch, double duration,
                int vibrations = 10, float elasticity = 1) {
        using T = ValueOf<Getter>;
        return Make(std::make_unique<PunchTrack<T>>(TweenGetter<T>(std::move(getter)),
                                                    TweenSetter<T>(std::move(setter)), punch, vibrations, elasticity),
                    duration)
            .SetEase(EaseType::Linear);
    }

    // Random jolts up to strength, fading, ending where it started. Linear unless eased.
    template <class Getter, class Setter>
    Tween Shake(Getter getter, Setter setter, std::type_identity_t<ValueOf<Getter>> strength, double duration,
                int vibrations = 10) {
        using T = ValueOf<Getter>;
        return Make(
                   std::make_unique<ShakeTrack<T>>(TweenGetter<T>(std::move(getter)), TweenSetter<T>(std::move(setter)),
                                                   strength, vibrations, NextSeed()),
                   duration)
            .SetEase(EaseType::Linear);
    }

    // From where the value is, through the points, at constant speed.
    template <class Getter, class Setter>
    Tween Path(Getter getter, Setter setter, std::vector<ValueOf<Getter>> points, double duration,
               PathType type = PathType::Linear) {
        using T = ValueOf<Getter>;
        return Make(std::make_unique<PathTrack<T>>(TweenGetter<T>(std::move(getter)), TweenSetter<T>(std::move(setter)),
                                                   std::move(points), type),
                    duration);
    }

    TweenSequence NewSequence();

    // Each returns how many running tweens it reached.
    int KillAll(bool complete = false);
    int Kill(const void* target, bool complete = false);
    int PauseAll();
    int PlayAll();
    int Pause(const void* target);
    int Play(const void* target);

    // Running tweens and sequences (not counting those inside sequences).
    int ActiveCount() const;
    int ActiveCount(const void* target) const;

    // For the handles.
    TweenRecord* Find(std::uint64_t id) const;
    void Kill(TweenRecord& record, bool complete);
    void Complete(TweenRecord& record);
    void AddToSequence(TweenRecord& sequence, std::uint64_t tweenId, double start, bool join);
    void AddCallback(TweenRecord& sequence, double start, std::function<void()> callback);
    void ShiftSequence(TweenRecord& sequence, double seconds);

private:
    Tween Make(std::unique_ptr<TweenTrack> track, double duration);
    static std::uint64_t NextSeed();
    void RunPass();
    void Advance(TweenRecord& record, double elapsed, bool forward);
    void MoveSequence(TweenRecord& sequence, double from, double to);
    void RewindSequence(TweenRecord& sequence);
    void Finish(TweenRecord& record, bool quietly);
    void Unindex(TweenRecord& record);
    void Reap();

    std::vector<std::unique_ptr<TweenRecord>> running;  // in the order made; empty slots until reaped
    // Every live record, nested ones too, by id. Ids only grow, so making a tween appends and the
    // list stays sorted without a node per tween.
    std::vector<std::pair<std::uint64_t, TweenRecord*>> index;  // null: ended, not yet reaped
    int indexGaps = 0;
    int busyDepth = 0;
    int tweensPhaseId = 0;
    int busyCheckId = 0;
};

inline TweenManager& Tweens() {
    return TweenManager::GetInstance();
}

}  // namespace platform
