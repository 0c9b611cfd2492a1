#pragma once
// What a sequence can wait for. Use only inside a Sequence coroutine:
//     co_await WaitSeconds(1);            // game seconds: stretched by the time factor, held at 0
//     co_await WaitRealSeconds(0.3);      // real seconds, whatever the game speed
//     co_await NextFrame();               // the Sequences phase of the next frame
//     co_await EndOfFrame();              // the EndOfFrame phase of this frame, after tweens
//     co_await WaitUntil([&] { return !panelOpen; });  // checked once per frame
//     co_await WaitFor(otherHandle);      // until that sequence has finished or been stopped (goes on
//                                         // in the frame it ends)
// A wait of zero or fewer seconds lasts one frame. WaitUntil and WaitFor return at once when they
// already hold.
#include <functional>

#include "platform/core/Coroutine.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"

namespace platform {

enum class SequenceWaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, For };

struct SequenceWait {
    SequenceWaitKind kind = SequenceWaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
    SequenceHandle target;

    bool await_ready() const;
    void await_suspend(Sequence::Handle waiting) const;
    void await_resume() const noexcept {}
};

inline SequenceWait WaitSeconds(double gameSeconds) { return {SequenceWaitKind::GameSeconds, gameSeconds, {}, {}}; }
inline SequenceWait WaitRealSeconds(double realSeconds) {
    return {SequenceWaitKind::RealSeconds, realSeconds, {}, {}};
}
inline SequenceWait NextFrame() { return {SequenceWaitKind::NextFrame, 0, {}, {}}; }
inline SequenceWait EndOfFrame() { return {SequenceWaitKind::EndOfFrame, 0, {}, {}}; }
inline SequenceWait WaitUntil(std::function<bool()> predicate) {
    return {SequenceWaitKind::Until, 0, std::move(predicate), {}};
}
inline SequenceWait WaitFor(SequenceHandle other) { return {SequenceWaitKind::For, 0, {}, other}; }

}  // namespace platform
