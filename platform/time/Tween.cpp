/*
 * Turns calls on a tween handle into changes to the record the manager owns. The handle holds just
 * an id and looks the record up again on each call, because the record may be freed between two
 * calls; when it is gone, setters do nothing and queries give false or 0. Settings are plain
 * writes that the manager reads when it next advances the tween, while Complete and Kill go
 * through the manager at once.
 */
#include "platform/time/Tween.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/time/TweenManager.h"

namespace platform {

// Id 0 belongs to a default handle. The pointer is for immediate use: finishing the tween can free
// the record.
TweenRecord* Tween::Record() const {
    if (id == 0 || !TweenManager::HasInstance()) return nullptr;
    return Tweens().Find(id);
}

bool Tween::IsActive() const { return Record() != nullptr; }

// A tween still in its delay counts as playing.
bool Tween::IsPlaying() const {
    const TweenRecord* record = Record();
    return record && !record->paused;
}

double Tween::Duration() const {
    const TweenRecord* record = Record();
    return record ? record->duration : 0;
}

double Tween::TotalDuration() const {
    const TweenRecord* record = Record();
    return record ? record->TotalDuration() : 0;
}

Tween& Tween::SetEase(EaseType ease) {
    if (TweenRecord* record = Record()) {
        record->ease = ease;
        // NaN stands for the default parameter of the ease, which the manager looks up when it
        // applies the ease. It also clears what an earlier call with parameters had set.
        record->easeParameter = std::numeric_limits<float>::quiet_NaN();
        record->easePeriod = 0;
    }
    return *this;
}

Tween& Tween::SetEase(EaseType ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* record = Record()) {
        record->ease = ease;
        record->easeParameter = overshootOrAmplitude;
        record->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (TweenRecord* record = Record()) {
        // Written as a negation so that NaN is replaced as well as negative delays.
        if (!(seconds >= 0)) {
            LogWarning(fmt::format("Tween {}: delay {} replaced by 0", id, seconds));
            seconds = 0;
        }
        record->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* record = Record()) {
        if (loops == 0 || loops < -1) {
            LogWarning(fmt::format("Tween {}: {} loops replaced by 1", id, loops));
            loops = 1;
        }
        // An endless child would have no finite length to fit into its sequence. So -1 becomes 1
        // here, while -3 was already turned into 1 above.
        if (loops < 0 && record->parent) {
            LogWarning(fmt::format("Tween {} is in a sequence: it plays one loop, not endless ones", id));
            loops = 1;
        }
        record->loops = loops;
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* record = Record()) record->relative = relative;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenRecord* record = Record()) record->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenRecord* record = Record()) record->target = target;
    return *this;
}

Tween& Tween::SetLink(const Lifetime& life) { return SetLink(life.Watch()); }

Tween& Tween::SetLink(LifeWatch life) {
    if (TweenRecord* record = Record()) {
        record->link = std::move(life);
        record->linked = true;
    }
    return *this;
}

Tween& Tween::SetCompleteOnKill(bool complete) {
    if (TweenRecord* record = Record()) record->completeOnKill = complete;
    return *this;
}

// There is one slot for each kind of callback, so a second call replaces the first.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenRecord* record = Record()) record->onKill = std::move(callback);
    return *this;
}

// The manager keeps its time stamps current during a pause, so Play goes on from the same point
// without a jump.
void Tween::Pause() {
    if (TweenRecord* record = Record()) record->paused = true;
}

void Tween::Play() {
    if (TweenRecord* record = Record()) record->paused = false;
}

void Tween::Complete() {
    if (TweenRecord* record = Record()) Tweens().Complete(*record);
}

// May free the record before returning, so it must not be used afterwards.
void Tween::Kill(bool complete) {
    if (TweenRecord* record = Record()) Tweens().Kill(*record, complete);
}

}  // namespace platform
