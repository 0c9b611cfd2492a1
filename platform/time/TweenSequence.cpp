/*
 * Turns chained building calls into positions on a sequence's timeline, using the record's
 * duration as the end so far. Each call fetches the record anew and, when there is none, changes
 * nothing but still returns the sequence, so a chain can go on. Tweens and callbacks are passed to
 * the TweenManager, while AppendInterval edits the record itself.
 */
#include "platform/time/TweenSequence.h"

#include "platform/time/TweenManager.h"

namespace platform {

TweenSequence& TweenSequence::Append(Tween tween) {
    if (TweenRecord* record = Record()) Tweens().AddToSequence(*record, tween.Id(), record->duration, false);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (TweenRecord* record = Record()) Tweens().AddToSequence(*record, tween.Id(), 0, true);
    return *this;
}

TweenSequence& TweenSequence::Insert(double atSeconds, Tween tween) {
    if (TweenRecord* record = Record()) Tweens().AddToSequence(*record, tween.Id(), atSeconds, false);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    if (TweenRecord* record = Record()) {
        if (record->started) return *this;
        // Taken before the duration grows, so a following Join lines up with the interval's start:
        // from duration 2, an interval of 1 leaves 2 here and duration 3.
        record->lastItemStart = record->duration;
        if (seconds > 0) record->duration += seconds;
    }
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(double seconds) {
    if (TweenRecord* record = Record()) Tweens().ShiftSequence(*record, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* record = Record()) Tweens().AddCallback(*record, record->duration, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(double atSeconds, std::function<void()> callback) {
    if (TweenRecord* record = Record()) Tweens().AddCallback(*record, atSeconds, std::move(callback));
    return *this;
}

}  // namespace platform
