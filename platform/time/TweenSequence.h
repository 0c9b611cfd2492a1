#pragma once
// A timeline of tweens and callbacks, itself a tween (delay, loops, ease, callbacks, kill):
//     auto s = Tweens().NewSequence();
//     s.Append(scaleDown).Join(moveDown).Append(bounce).AppendInterval(2.4).Append(fadeOut);
//     s.InsertCallback(0.4, [&] { bubble.SetText(text); });
// Tweens given to a sequence are run by it and no longer on their own; their delays shift them on the
// timeline. A sequence is built before its first frame; later additions are refused.
#include <functional>

#include "platform/time/Tween.h"

namespace platform {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::uint64_t id) : Tween(id) {}

    // After everything so far.
    TweenSequence& Append(Tween tween);
    // At the same time as the item added last.
    TweenSequence& Join(Tween tween);
    TweenSequence& Insert(double atSeconds, Tween tween);
    TweenSequence& AppendInterval(double seconds);
    // Moves everything later by the interval.
    TweenSequence& PrependInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(double atSeconds, std::function<void()> callback);
};

}  // namespace platform
