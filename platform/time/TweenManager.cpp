/*
 * Moves tweens along in one pass per frame: RunPass feeds elapsed time to Advance, which turns it
 * into a loop, a direction and an eased progress for a track or for the items of a sequence. The
 * running list owns top-level records, a sequence owns the tweens added to it, and the index finds
 * both by id. Ending a tween marks it finished and empties its index entry at once. Its record is
 * freed later in Reap, which waits until busyDepth is back at 0, so callbacks may start and end
 * tweens during a pass.
 */
#include "platform/time/TweenManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/time/CounterTrack.h"
#include "platform/time/MainLoop.h"

namespace platform {
namespace {

// Shared by every manager the app ever makes, so an old handle never names a new tween.
std::uint64_t nextTweenId = 1;

// Sums of frame times drift by a few ulps; a 1 s tween over 60 frames of 1/60 s must end on the 60th.
constexpr double kTimeSlack = 1e-9;

// An exception from a callback is logged and goes no further, so the caller's bookkeeping still
// runs. The id comes by value because the record may be gone by the time the callback returns.
void Fire(const std::function<void()>& callback, std::uint64_t id) {
    if (!callback) return;
    auto call = callback;  // the callback may replace or free itself while it runs
    try {
        call();
    } catch (const std::exception& e) {
        LogError(fmt::format("Tween {}: a callback threw: {}", id, e.what()));
    } catch (...) {
        LogError(fmt::format("Tween {}: a callback threw", id));
    }
}

// NaN marks an ease parameter that was not set, so 0 remains usable as a real setting.
float Eased(const TweenRecord& record, float t) {
    const float parameter = std::isnan(record.easeParameter) ? DefaultEaseParameter(record.ease) : record.easeParameter;
    return Ease(record.ease, t, parameter, record.easePeriod);
}

// The test is written as >= 0 so that NaN fails it too and becomes 0, like a negative time.
double SaneSeconds(double seconds, const char* what) {
    if (seconds >= 0) return seconds;
    LogWarning(fmt::format("Tween {} of {} seconds: using 0", what, seconds));
    return 0;
}

}  // namespace

// Both registrations capture this, so the destructor has to take them back. The busy check reports
// work while at least one tween is neither finished nor paused; a tween waiting for its delay
// counts as busy.
TweenManager::TweenManager() {
    FrameLoop& loop = MainLoop();
    tweensPhaseId = loop.Add(FramePhase::Tweens, [this](const GameClock&) { RunPass(); });
    busyCheckId = loop.AddBusyCheck([this] {
        return std::any_of(running.begin(), running.end(),
                           [](const auto& r) { return r && !r->finished && !r->paused; });
    });
}

TweenManager::~TweenManager() {
    FrameLoop& loop = MainLoop();
    loop.Remove(tweensPhaseId);
    loop.RemoveBusyCheck(busyCheckId);
}

// Ids only grow and are appended here, which keeps the index sorted for the binary search in Find.
// The index holds a plain pointer to the record; it stays valid when the running list reallocates,
// because the list moves the unique_ptr and not the record.
Tween TweenManager::Make(std::unique_ptr<TweenTrack> track, double duration) {
    auto record = std::make_unique<TweenRecord>();
    record->id = nextTweenId++;
    record->track = std::move(track);
    record->duration = SaneSeconds(duration, "duration");
    const GameClock& clock = MainLoop().Clock();
    // Time counts from now, so the first pass adds just what has gone by since the tween was made.
    record->lastGameTime = clock.GameTime();
    record->lastRealTime = clock.RealTime();
    index.emplace_back(record->id, record.get());
    const Tween handle(record->id);
    running.push_back(std::move(record));
    return handle;
}

Tween TweenManager::Counter(float from, float to, double duration, std::function<void(float)> onStep) {
    return Make(std::make_unique<CounterTrack>(from, to, std::move(onStep)), duration);
}

// Gives the id that the next Make will use and does not advance it: two calls with no tween made
// between them return the same seed.
std::uint64_t TweenManager::NextSeed() {
    return nextTweenId;
}

TweenSequence TweenManager::NewSequence() {
    // A sequence has no track and starts with length 0; adding items stretches it.
    const Tween made = Make(nullptr, 0);
    TweenRecord* record = Find(made.Id());
    record->isSequence = true;
    // With a linear ease, progress times duration is the plain time within the loop, so the items
    // play at their own speed.
    record->ease = EaseType::Linear;
    return TweenSequence(made.Id());
}

// The raised busyDepth holds back the Reap inside Kill, so positions in the list stay put. The
// size is read again on each round, so tweens started by a callback meanwhile are killed as well.
// Tweens inside a sequence are not in this list and end with their sequence.
int TweenManager::KillAll(bool complete) {
    int reached = 0;
    ++busyDepth;
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenRecord* record = running[i].get();
        if (!record || record->finished) continue;
        Kill(*record, complete);
        ++reached;
    }
    --busyDepth;
    Reap();
    return reached;
}

int TweenManager::Kill(const void* target, bool complete) {
    int reached = 0;
    ++busyDepth;
    for (std::size_t i = 0; i < running.size(); ++i) {
        TweenRecord* record = running[i].get();
        if (!record || record->finished || record->target != target) continue;
        Kill(*record, complete);
        ++reached;
    }
    --busyDepth;
    Reap();
    return reached;
}

// The exchange sets the flag and returns its old value, so the result counts just the tweens that
// changed: with three running and one of them already paused, it is 2.
int TweenManager::PauseAll() {
    return static_cast<int>(std::count_if(
        running.begin(), running.end(), [](auto& r) { return r && !r->finished && !std::exchange(r->paused, true); }));
}

int TweenManager::PlayAll() {
    return static_cast<int>(std::count_if(
        running.begin(), running.end(), [](auto& r) { return r && !r->finished && std::exchange(r->paused, false); }));
}

// Looks at top-level tweens alone: a tween inside a sequence is not matched by its own target.
int TweenManager::Pause(const void* target) {
    return static_cast<int>(std::count_if(running.begin(), running.end(), [target](auto& r) {
        return r && !r->finished && r->target == target && !std::exchange(r->paused, true);
    }));
}

int TweenManager::Play(const void* target) {
    return static_cast<int>(std::count_if(running.begin(), running.end(), [target](auto& r) {
        return r && !r->finished && r->target == target && std::exchange(r->paused, false);
    }));
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(running.begin(), running.end(), [](const auto& r) { return r && !r->finished; }));
}

int TweenManager::ActiveCount(const void* target) const {
    return static_cast<int>(std::count_if(
        running.begin(), running.end(), [target](const auto& r) { return r && !r->finished && r->target == target; }));
}

// Returns null for an unknown id, for a finished tween whose entry is still a gap, and for the id
// 0 of an empty handle, since ids start at 1.
TweenRecord* TweenManager::Find(std::uint64_t id) const {
    // A tween is set up through its handle right after it is made: the newest one is asked for most.
    if (!index.empty() && index.back().first == id) return index.back().second;
    const auto it = std::lower_bound(index.begin(), index.end(), id,
                                     [](const auto& entry, std::uint64_t wanted) { return entry.first < wanted; });
    return it != index.end() && it->first == id ? it->second : nullptr;
}

// A tween in a sequence is refused, because its time is driven by the sequence that owns it. With
// completeOnKill set, even a plain kill goes through Complete.
void TweenManager::Kill(TweenRecord& record, bool complete) {
    if (record.finished) return;
    if (record.parent) {
        LogWarning(fmt::format("Tween {} belongs to a sequence: kill the sequence instead", record.id));
        return;
    }
    if (complete || record.completeOnKill) {
        Complete(record);
        return;
    }
    Finish(record, false);
    Reap();
}

// Plays the remaining time in one step, so onStart (if still due), onUpdate, onComplete and then
// onKill run before this returns. Any remaining delay is skipped.
void TweenManager::Complete(TweenRecord& record) {
    if (record.finished) return;
    if (record.parent) {
        LogWarning(fmt::format("Tween {} belongs to a sequence: complete the sequence instead", record.id));
        return;
    }
    if (record.Endless()) {  // end the loop it is in
        const double into = std::max(0.0, record.elapsed - record.delay);
        // A finite loop count gives the tween an end to jump to. With a duration of 2 and 5
        // seconds played, floor(2.5) + 1 makes 3 loops, so it ends at 6.
        record.loops = record.duration > 0 ? static_cast<int>(std::floor(into / record.duration)) + 1 : 1;
    }
    // Keeps the record alive until Finish is done, even if a callback kills this tween or others.
    ++busyDepth;
    Advance(record, record.TotalDuration(), true);
    Finish(record, false);
    --busyDepth;
    Reap();
}

// Moves the record from the running list into the sequence. It must not have started, since from
// here on its time is set by the sequence and no longer by RunPass.
void TweenManager::AddToSequence(TweenRecord& sequence, std::uint64_t tweenId, double start, bool join) {
    if (!sequence.isSequence || sequence.started || sequence.finished) {
        LogWarning(fmt::format("Tween sequence {} has already started: nothing more can be added", sequence.id));
        return;
    }
    TweenRecord* tween = Find(tweenId);
    if (!tween || tween == &sequence || tween->parent || tween->started) {
        LogWarning(fmt::format("Tween {} cannot join sequence {}: it is gone, started or in a sequence already",
                               tweenId, sequence.id));
        return;
    }
    // Adding a sequence to one that it holds, directly or further down, would make the two own
    // each other.
    for (TweenRecord* up = sequence.parent; up; up = up->parent) {
        if (up == tween) {
            LogWarning(fmt::format("Tween {} cannot join sequence {}: it holds that sequence", tweenId, sequence.id));
            return;
        }
    }
    auto slot = std::find_if(running.begin(), running.end(), [tween](const auto& r) { return r.get() == tween; });
    if (slot == running.end()) return;
    std::unique_ptr<TweenRecord> owned = std::move(*slot);  // the empty slot is reaped later
    if (owned->Endless()) {
        LogWarning(fmt::format("Tween {} loops without end: in sequence {} it plays one loop", tweenId, sequence.id));
        // An endless tween would make the length of the sequence infinite.
        owned->loops = 1;
    }
    owned->parent = &sequence;
    // A joined tween starts together with the item added last, whatever start was passed.
    const double at = join ? sequence.lastItemStart : SaneSeconds(start, "start");
    sequence.lastItemStart = at;
    // The sequence grows just when the new item ends later: at length 2, a tween of 1 second
    // placed at 1.5 makes it 2.5.
    sequence.duration = std::max(sequence.duration, at + owned->TotalDuration());
    sequence.items.push_back({at, std::move(owned), nullptr, false});
}

void TweenManager::AddCallback(TweenRecord& sequence, double start, std::function<void()> callback) {
    if (!sequence.isSequence || sequence.started || sequence.finished) {
        LogWarning(fmt::format("Tween sequence {} has already started: nothing more can be added", sequence.id));
        return;
    }
    const double at = SaneSeconds(start, "callback time");
    // A tween joined next will start at the time of this callback.
    sequence.lastItemStart = at;
    sequence.duration = std::max(sequence.duration, at);
    sequence.items.push_back({at, nullptr, std::move(callback), false});
}

// Opens a gap at the front by moving the existing items back: items at 0 and 1 in a sequence of
// length 2, shifted by 0.5, end up at 0.5 and 1.5 with length 2.5.
void TweenManager::ShiftSequence(TweenRecord& sequence, double seconds) {
    if (!sequence.isSequence || sequence.started || sequence.finished) {
        LogWarning(fmt::format("Tween sequence {} has already started: nothing more can be added", sequence.id));
        return;
    }
    seconds = SaneSeconds(seconds, "interval");
    for (TweenItem& item : sequence.items) item.start += seconds;
    sequence.lastItemStart += seconds;
    sequence.duration += seconds;
}

void TweenManager::RunPass() {
    const GameClock& clock = MainLoop().Clock();
    ++busyDepth;
    // Tweens made during the pass start with it (they have seen no time pass yet) and are in the list.
    for (std::size_t i = 0; i < running.size(); ++i) {
        // The slot is empty when the tween was moved into a sequence and not reaped yet.
        TweenRecord* record = running[i].get();
        if (!record || record->finished) continue;
        if (record->LinkEnded()) {  // its object is gone: never touch it again
            Finish(*record, true);
            continue;
        }
        const double gameDelta = clock.GameTime() - record->lastGameTime;
        const double realDelta = clock.RealTime() - record->lastRealTime;
        // The times are noted before the pause check, so time spent paused is dropped and the
        // tween does not jump when it plays again.
        record->lastGameTime = clock.GameTime();
        record->lastRealTime = clock.RealTime();
        if (record->paused) continue;
        double to = record->elapsed + (record->realTime ? realDelta : gameDelta);
        // Lands exactly on the end, whether the sum falls a hair short or the frame overshoots:
        // 0.95 + 0.1 on a 1 s tween becomes 1.
        if (!record->Endless() && to + kTimeSlack >= record->TotalDuration()) to = record->TotalDuration();
        try {
            Advance(*record, to, true);
        } catch (const std::exception& e) {  // a getter or setter of game code: end that tween only
            LogError(fmt::format("Tween {} stopped: {}", record->id, e.what()));
            Finish(*record, true);
        } catch (...) {
            LogError(fmt::format("Tween {} stopped by an exception", record->id));
            Finish(*record, true);
        }
        // onKill also follows a normal end, after onComplete. Finished is tested first because a
        // callback may already have killed the tween.
        if (!record->finished && record->completed) Finish(*record, false);
    }
    --busyDepth;
    Reap();
}

// Puts the tween at an absolute time, where elapsed includes the delay. With forward false, the
// values are set but onStart, onUpdate and onComplete stay silent. Callbacks can end the record at
// several points, hence the repeated checks of finished.
void TweenManager::Advance(TweenRecord& record, double elapsed, bool forward) {
    record.elapsed = elapsed;
    const double into = elapsed - record.delay;
    if (into < 0) {
        // Still in its delay; a sequence playing backwards puts a started tween back at its start.
        if (!forward && record.started) {
            if (record.track) record.track->Apply(0);
            if (record.isSequence) {
                MoveSequence(record, record.lastLocal, 0);
                record.lastLoop = 0;
                record.lastLocal = 0;
            }
            record.completed = false;
        }
        return;
    }
    if (!record.started) {
        // Set before onStart runs, so the callback can no longer put this tween into a sequence.
        record.started = true;
        if (forward) Fire(record.onStart, record.id);
        if (record.finished) return;
        // The start value is read here, after the delay and onStart, and not when the tween was
        // made. It is read once and kept for later loops.
        if (record.track) record.track->Capture(record.relative);
        // MoveSequence relies on start order; the stable sort keeps items with equal starts in the
        // order they were added.
        if (record.isSequence)
            std::stable_sort(record.items.begin(), record.items.end(),
                             [](const TweenItem& a, const TweenItem& b) { return a.start < b.start; });
    }

    bool done = false;
    long long loop = 0;
    double local = 1;
    // Without a length there is nothing to divide by: the tween goes straight to the end of its
    // last loop.
    if (record.duration <= 0) {
        done = true;
        loop = record.Endless() ? 0 : record.loops - 1;
    } else if (!record.Endless() && into + kTimeSlack >= record.duration * record.loops) {
        // Local stays at 1 here, so the end is hit exactly. Otherwise into / duration would name
        // one loop too many, as 6 / 2 = 3 for loops 0 to 2.
        done = true;
        loop = record.loops - 1;
    } else {
        // With a duration of 2, an into of 2.5 gives loop 1 and local 0.25; Yoyo plays that loop
        // backwards and eases 0.75.
        loop = static_cast<long long>(std::floor(into / record.duration));
        local = std::clamp((into - static_cast<double>(loop) * record.duration) / record.duration, 0.0, 1.0);
    }
    const bool backwards = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = Eased(record, static_cast<float>(backwards ? 1 - local : local));

    if (record.track) {
        record.track->Apply(progress);
    } else if (record.isSequence) {
        const double target = progress * record.duration;
        if (loop < record.lastLoop) record.lastLoop = loop;  // a parent playing backwards
        // A long frame or Complete can cross several loops at once. Each one is played to its end,
        // so items in the skipped part still get their final values and callbacks.
        while (record.lastLoop < loop) {                     // finish the loop shown last, then turn or rewind
            const bool lastBackwards = record.loopType == LoopType::Yoyo && record.lastLoop % 2 == 1;
            const double end = lastBackwards ? 0 : record.duration;
            MoveSequence(record, record.lastLocal, end);
            if (record.finished) return;
            ++record.lastLoop;
            if (record.loopType == LoopType::Restart) {
                RewindSequence(record);
                record.lastLocal = 0;
            } else {
                record.lastLocal = end;
            }
        }
        MoveSequence(record, record.lastLocal, target);
        record.lastLocal = target;
    }
    if (record.finished) return;
    if (forward) Fire(record.onUpdate, record.id);
    if (record.finished) return;
    if (!done) {
        // A child moved back from its end by a sequence may complete again on the next way
        // forward.
        record.completed = false;
    } else if (!record.completed) {
        record.completed = true;
        if (forward) Fire(record.onComplete, record.id);
    }
}

// The order of from and to chooses the direction. The items cannot change meanwhile, because a
// started sequence takes no more, so the references into the list hold.
void TweenManager::MoveSequence(TweenRecord& sequence, double from, double to) {
    auto& items = sequence.items;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && !sequence.finished; ++i) {
            TweenItem& item = items[i];
            if (!item.tween) {
                if (!item.fired && to + kTimeSlack >= item.start) {
                    item.fired = true;
                    Fire(item.callback, sequence.id);
                }
                continue;
            }
            TweenRecord& child = *item.tween;
            const double childTime = to - item.start;
            if (childTime < 0 || child.LinkEnded()) continue;  // not reached yet, or its object is gone
            const double total = child.TotalDuration();
            // A child resting at its end is left alone, so its setter and onUpdate do not run
            // again each frame.
            if (child.completed && childTime >= total) continue;
            // Nothing is caught here: an exception from a child's getter or setter reaches RunPass
            // and ends the whole sequence.
            Advance(child, std::min(childTime, total), true);
        }
        return;
    }
    // Going backwards, the items are undone last to first, so where two of them drive the same
    // value, the start value of the earlier one is set last and stays.
    for (std::size_t i = items.size(); i-- > 0 && !sequence.finished;) {
        TweenItem& item = items[i];
        if (!item.tween) {
            if (item.start > to) item.fired = false;  // fires again on the next forward pass
            continue;
        }
        TweenRecord& child = *item.tween;
        if (!child.started || child.LinkEnded()) continue;
        // An item starting at 2 with the sequence moved to 0.5 gives -1.5, held at 0: the child
        // goes back to its own start.
        const double childTime = std::max(0.0, to - item.start);
        if (childTime < child.elapsed) Advance(child, childTime, false);
    }
}

// Puts the values back without callbacks, then readies the items for another loop. The flags need
// clearing here because the backward move leaves a callback at time 0 marked as fired. Started
// stays set, so children keep their captured start values and do not run onStart again.
void TweenManager::RewindSequence(TweenRecord& sequence) {
    MoveSequence(sequence, sequence.duration, 0);
    for (TweenItem& item : sequence.items) {
        item.fired = false;
        if (item.tween) {
            item.tween->completed = false;
            item.tween->elapsed = 0;
        }
    }
}

// Finished is set before onKill runs, so a kill from inside that callback returns at once. Nothing
// touches the record after the callback, which may have led to its being freed.
void TweenManager::Finish(TweenRecord& record, bool quietly) {
    if (record.finished) return;
    record.finished = true;
    Unindex(record);
    if (!quietly) Fire(record.onKill, record.id);
}

void TweenManager::Unindex(TweenRecord& record) {
    const auto it = std::lower_bound(index.begin(), index.end(), record.id,
                                     [](const auto& entry, std::uint64_t wanted) { return entry.first < wanted; });
    // Left as a gap, closed in the next reaping: ending a tween does not shift the whole list.
    if (it != index.end() && it->first == record.id && it->second) {
        it->second = nullptr;
        ++indexGaps;
    }
    // The tweens in a sequence end with it, nested ones included, and their handles find nothing
    // from then on. Their own onKill does not run.
    for (TweenItem& item : record.items)
        if (item.tween) {
            item.tween->finished = true;
            Unindex(*item.tween);
        }
}

void TweenManager::Reap() {
    // Code further up the stack still walks the list or holds a record. The outermost caller
    // lowers busyDepth and then calls this again.
    if (busyDepth > 0) return;
    // Freeing a sequence frees its items too; their index entries were emptied in Unindex, so no
    // pointer to them is left there.
    running.erase(std::remove_if(running.begin(), running.end(), [](const auto& r) { return !r || r->finished; }),
                  running.end());
    if (indexGaps == 0) return;
    // Removing the gaps keeps the remaining entries in id order, which the binary searches need.
    index.erase(std::remove_if(index.begin(), index.end(), [](const auto& entry) { return !entry.second; }),
                index.end());
    indexGaps = 0;
}

}  // namespace platform
