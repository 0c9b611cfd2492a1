/*
 * Runs started coroutines as tasks: each one is resumed until it waits, and its wait is recorded
 * and tested against the frame loop's clock and frame count until it falls due. Starting a
 * sequence runs it at once to its first wait. From then on two passes per frame drive it, one in
 * the Sequences phase and one at the end of the frame. Tasks are first marked finished and erased
 * later, when a shared depth counter shows that no loop or resumed coroutine still relies on the
 * task list.
 */
#include "platform/time/SequenceScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/time/MainLoop.h"

namespace platform {
namespace {

// Shared by every scheduler the app ever makes, so a handle from before a reset never names a new one.
std::uint64_t nextSequenceId = 1;

// Started, not done, not stopped, and its owner still there.
bool Live(const SequenceTask& t) {
    return !t.finished && !t.stopRequested && !t.owner.Ended();
}

// Sums of frame times drift by a few ulps; a wait of exactly 1 s over 60 frames of 1/60 s must end.
constexpr double kTimeSlack = 1e-9;

std::string Describe(const std::exception_ptr& error) {
    // An exception_ptr can't be inspected directly, so it is thrown again to reach its message.
    // The text is copied into the returned string while the exception still exists.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

bool SequenceHandle::IsRunning() const {
    return SequenceScheduler::HasInstance() && Sequences().IsRunning(*this);
}

void SequenceHandle::Stop() const {
    if (SequenceScheduler::HasInstance()) Sequences().Stop(*this);
}

// True lets the coroutine go on without suspending: a condition that already holds, or a target
// that has already ended, costs no frame. An empty predicate counts as holding. Timed and frame
// waits suspend even for zero seconds.
bool SequenceWait::await_ready() const {
    switch (kind) {
        case SequenceWaitKind::Until: return !predicate || predicate();
        case SequenceWaitKind::For: return !target.IsRunning();
        default: return false;
    }
}

void SequenceWait::await_suspend(Sequence::Handle waiting) const { Sequences().Suspend(waiting, *this); }

SequenceScheduler::SequenceScheduler() {
    FrameLoop& loop = MainLoop();
    sequencesPhaseId = loop.Add(FramePhase::Sequences, [this](const GameClock&) { RunPass(false); });
    endOfFramePhaseId = loop.Add(FramePhase::EndOfFrame, [this](const GameClock&) { RunPass(true); });
    // A sequence waiting until a condition holds is only watched (see FrameLoop); one waiting for
    // another sequence follows that one's kind.
    busyCheckId = loop.AddBusyCheck([this] {
        return AnyLive(
            [](const SequenceTask& t) { return t.wait != SequenceWaitKind::Until && t.wait != SequenceWaitKind::For; });
    });
    watchCheckId = loop.AddWatchCheck(
        [this] { return AnyLive([](const SequenceTask& t) { return t.wait == SequenceWaitKind::Until; }); });
}

// The callbacks capture this, so they leave the loop before the tasks go. The raised depth keeps a
// Stop or Start made by a dying local from erasing entries under the index, and the size is read
// again each round, so tasks added meanwhile are destroyed too.
SequenceScheduler::~SequenceScheduler() {
    FrameLoop& loop = MainLoop();
    loop.Remove(sequencesPhaseId);
    loop.Remove(endOfFramePhaseId);
    loop.RemoveBusyCheck(busyCheckId);
    loop.RemoveBusyCheck(watchCheckId);
    ++busyDepth;
    for (std::size_t i = 0; i < tasks.size(); ++i) Destroy(*tasks[i]);
    --busyDepth;
    tasks.clear();
}

SequenceHandle SequenceScheduler::Start(Sequence sequence, SequenceOwner owner) {
    if (!sequence.IsValid()) {
        LogWarning("Sequence start refused: the sequence is empty");
        return {};
    }
    auto task = std::make_unique<SequenceTask>();
    // Ids only grow and tasks are appended in that order before they run, which keeps the list
    // sorted for the binary search in Find.
    task->id = nextSequenceId++;
    task->owner = std::move(owner);
    task->root = sequence.Release();
    task->root.promise().task = task.get();
    task->resumePoint = task->root;
    SequenceTask& started = *task;
    tasks.push_back(std::move(task));
    // Taken before resuming, since a sequence that never waits is already finished after Resume
    // and may be freed by Reap.
    const SequenceHandle handle(started.id);
    Resume(started);
    Reap();
    return handle;
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (SequenceTask* task = Find(handle)) Destroy(*task);
    Reap();
}

void SequenceScheduler::StopAll(const void* ownerKey) {
    ++busyDepth;
    // Matches by key alone, so a null key stops the sequences whose owner has a null key.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (!tasks[i]->finished && tasks[i]->owner.Key() == ownerKey) Destroy(*tasks[i]);
    --busyDepth;
    Reap();
}

void SequenceScheduler::StopAll() {
    ++busyDepth;
    for (std::size_t i = 0; i < tasks.size(); ++i) Destroy(*tasks[i]);
    --busyDepth;
    Reap();
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    const SequenceTask* task = Find(handle);
    // A sequence asked to stop from within its own code counts as ended at once, although its
    // frame lives on until it next waits.
    return task && !task->stopRequested && !task->owner.Ended();
}

template <class Kind>
bool SequenceScheduler::AnyLive(Kind kind) const {
    return std::any_of(tasks.begin(), tasks.end(), [&kind](const auto& t) { return Live(*t) && kind(*t); });
}

int SequenceScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return Live(*t); }));
}

int SequenceScheduler::RunningCount(const void* ownerKey) const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [ownerKey](const auto& t) {
        return Live(*t) && t->owner.Key() == ownerKey;
    }));
}

void SequenceScheduler::Suspend(Sequence::Handle waiting, const SequenceWait& wait) {
    SequenceTask* task = waiting.promise().task;
    assert(task && "a sequence can only wait once it has been started");
    const FrameLoop& loop = MainLoop();
    // This may be a nested coroutine rather than the root. Resuming the innermost one is enough,
    // as its end hands control back to the sequence awaiting it.
    task->resumePoint = waiting;
    task->wait = wait.kind;
    task->predicate = nullptr;
    task->target = {};
    switch (wait.kind) {
        case SequenceWaitKind::GameSeconds:
        case SequenceWaitKind::RealSeconds:
            if (!(wait.seconds > 0)) {  // zero, negative or NaN: one frame
                task->wait = SequenceWaitKind::NextFrame;
                task->frame = loop.FrameCount();
                break;
            }
            // Stored as a point on the chosen clock: 0.5 s asked for at game time 12.0 falls due
            // at 12.5. With a time factor of 0 a game wait stands still while a real one runs on.
            task->until = (wait.kind == SequenceWaitKind::GameSeconds ? loop.Clock().GameTime()
                                                                       : loop.Clock().RealTime()) +
                          wait.seconds;
            break;
        case SequenceWaitKind::NextFrame: task->frame = loop.FrameCount(); break;
        case SequenceWaitKind::EndOfFrame:
            // Between frames, or already at this frame's end, the next end of frame is the next frame's.
            task->frame = lastEndOfFramePass == loop.FrameCount() ? loop.FrameCount() + 1 : loop.FrameCount();
            break;
        case SequenceWaitKind::Until: task->predicate = wait.predicate; break;
        case SequenceWaitKind::For: task->target = wait.target; break;
        case SequenceWaitKind::None: break;
    }
}

void SequenceScheduler::RunPass(bool endOfFrame) {
    // Set before anything resumes, so a sequence that waits for the end of the frame again during
    // this pass gets the next frame's and is not left with a frame already served.
    if (endOfFrame) lastEndOfFramePass = MainLoop().FrameCount();
    ++passCount;
    ++busyDepth;
    // Sequences started during the pass have already run to their first wait: they wait for the next.
    const std::size_t count = tasks.size();
    // Reap does nothing while the depth is raised, so the list can only grow here and indices
    // below count stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        SequenceTask& task = *tasks[i];
        // A running coroutine must not be resumed again, which could otherwise happen when a
        // callback steps the loop from inside a sequence.
        if (task.finished || task.running > 0) continue;
        if (task.owner.Ended()) {
            Destroy(task);
            continue;
        }
        if (IsDue(task, endOfFrame)) Resume(task);
    }
    // Waiters looked at before the sequence they wait for ended in this pass: they go on now too.
    for (bool woke = !endOfFrame; woke;) {
        // Repeats for chains: if A waits for B and B for C, the end of C lets B go on, and if B
        // then ends, the next round wakes A in the same frame.
        woke = false;
        for (std::size_t i = 0; i < count; ++i) {
            SequenceTask& task = *tasks[i];
            // A task already resumed in this pass is left for the next one, even if its new wait
            // is over.
            if (task.finished || task.running > 0 || task.resumedInPass == passCount) continue;
            if (task.wait == SequenceWaitKind::For && !IsRunning(task.target) && !task.owner.Ended()) {
                Resume(task);
                woke = true;
            }
        }
    }
    --busyDepth;
    Reap();
}

bool SequenceScheduler::IsDue(SequenceTask& task, bool endOfFrame) {
    const FrameLoop& loop = MainLoop();
    if (endOfFrame) return task.wait == SequenceWaitKind::EndOfFrame && task.frame <= loop.FrameCount();
    switch (task.wait) {
        case SequenceWaitKind::GameSeconds: return loop.Clock().GameTime() + kTimeSlack >= task.until;
        case SequenceWaitKind::RealSeconds: return loop.Clock().RealTime() + kTimeSlack >= task.until;
        // A wait made in frame 7 is not due in frame 7, whichever phase made it, but in the
        // Sequences pass of frame 8.
        case SequenceWaitKind::NextFrame: return loop.FrameCount() > task.frame;
        case SequenceWaitKind::Until:
            try {
                return !task.predicate || task.predicate();
            } catch (...) {
                LogError(fmt::format("Sequence {} stopped: its wait condition threw: {}", task.id,
                                     Describe(std::current_exception())));
                Destroy(task);
                return false;
            }
        case SequenceWaitKind::For: return !IsRunning(task.target);
        case SequenceWaitKind::EndOfFrame:
        case SequenceWaitKind::None: return false;
    }
    return false;
}

void SequenceScheduler::Resume(SequenceTask& task) {
    // Keeps Reap from freeing this task while the coroutine starts or stops others, as it is still
    // used after resume returns.
    ++busyDepth;
    ++task.running;
    task.resumedInPass = passCount;
    task.wait = SequenceWaitKind::None;
    task.predicate = nullptr;
    // Returns when the sequence waits again or its root has ended. Suspend has by then filled in
    // the new wait, which is why the old one is cleared beforehand.
    task.resumePoint.resume();
    --task.running;
    if (task.stopRequested) {
        Destroy(task);
    } else if (task.root.done()) {
        // A finished root stays suspended at its final point, so its exception can still be read
        // before Destroy frees the frame. Exceptions of nested sequences arrive here too unless an
        // awaiting one caught them.
        if (task.root.promise().exception)
            LogError(fmt::format("Sequence {} ended by an exception: {}", task.id,
                                 Describe(task.root.promise().exception)));
        Destroy(task);
    }
    --busyDepth;
}

void SequenceScheduler::Destroy(SequenceTask& task) {
    if (task.finished) return;
    if (task.running > 0) {  // its code is on the stack: destroy it when it next waits
        task.stopRequested = true;
        return;
    }
    // Set before the frame is destroyed, so a local's destructor that stops this same sequence
    // finds nothing to do.
    task.finished = true;
    task.predicate = nullptr;
    ++busyDepth;
    // Destructors of its locals may stop or start other sequences.
    if (auto root = std::exchange(task.root, {})) root.destroy();
    --busyDepth;
}

void SequenceScheduler::Reap() {
    // Whoever raised the depth calls Reap again after lowering it, or returns to a caller that
    // does.
    if (busyDepth > 0) return;
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& t) { return t->finished; }),
                tasks.end());
}

SequenceTask* SequenceScheduler::Find(SequenceHandle handle) const {
    auto it = std::lower_bound(tasks.begin(), tasks.end(), handle.Id(),
                               [](const auto& task, std::uint64_t id) { return task->id < id; });
    // Finished tasks may still be in the list until the next Reap, so they are treated as absent.
    // Id 0 of an empty handle matches none, as ids start at 1.
    if (it == tasks.end() || (*it)->id != handle.Id() || (*it)->finished) return nullptr;
    return it->get();
}

}  // namespace platform
