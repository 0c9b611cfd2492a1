#pragma once
// Makes and runs the tweens: every frame in the Tweens phase, each running tween advances by the frame's
// game time (or real time), in the order the tweens were made. Generic values only; the element
// shortcuts (move, rotate, scale, fade...) are built on these.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Singleton.h"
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

    // From the value the getter gives when the tween starts to the end value.
    Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float end, double duration);
    Tween To(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, Vec2 end, double duration);
    Tween To(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, Vec3 end, double duration);
    Tween To(TweenGetter<Rgba> getter, TweenSetter<Rgba> setter, Rgba end, double duration);

    // Counts from one number to another, handing every step's value to onStep (the end value exactly).
    Tween Counter(float from, float to, double duration, std::function<void(float)> onStep);

    // Swings out by punch and back, vibrations times, ending where it started. Linear unless eased.
    Tween Punch(TweenGetter<float> getter, TweenSetter<float> setter, float punch, double duration,
                int vibrations = 10, float elasticity = 1);
    Tween Punch(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, Vec2 punch, double duration,
                int vibrations = 10, float elasticity = 1);
    Tween Punch(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, Vec3 punch, double duration,
                int vibrations = 10, float elasticity = 1);

    // Random jolts up to strength, fading, ending where it started. Linear unless eased.
    Tween Shake(TweenGetter<float> getter, TweenSetter<float> setter, float strength, double duration,
                int vibrations = 10);
    Tween Shake(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, Vec2 strength, double duration,
                int vibrations = 10);
    Tween Shake(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, Vec3 strength, double duration,
                int vibrations = 10);

    // From where the value is, through the points, at constant speed.
    Tween Path(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, std::vector<Vec3> points, double duration,
               PathType type = PathType::Linear);
    Tween Path(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, std::vector<Vec2> points, double duration,
               PathType type = PathType::Linear);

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
    void RunPass();
    void Advance(TweenRecord& record, double elapsed, bool forward);
    void MoveSequence(TweenRecord& sequence, double from, double to);
    void RewindSequence(TweenRecord& sequence);
    void Finish(TweenRecord& record, bool quietly);
    void Unindex(TweenRecord& record);
    void Reap();

    std::vector<std::unique_ptr<TweenRecord>> running;  // in the order made; empty slots until reaped
    std::unordered_map<std::uint64_t, TweenRecord*> index;  // every live record, nested ones too
    int busyDepth = 0;
    int tweensPhaseId = 0;
    int busyCheckId = 0;
};

inline TweenManager& Tweens() { return TweenManager::GetInstance(); }

}  // namespace platform
