#pragma once
// The part of a tween that reads and writes the value; the tween itself only handles time, ease,
// loops and callbacks.
namespace platform {

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Reads the start value when the tween starts (after its delay), not when it is made, so a tween
    // that follows another on the same value starts where the first one ended.
    virtual void Capture(bool relative) = 0;
    // progress is the eased progress: exactly 0 at the start, exactly 1 at the end.
    virtual void Apply(float progress) = 0;
};

}  // namespace platform
