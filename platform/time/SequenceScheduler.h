#pragma once
// Runs the started sequences on the main loop: waits on time, frames and conditions are checked in the
// Sequences phase, in the order the sequences were started; EndOfFrame waits in the EndOfFrame phase.
// A sequence waiting for another goes on in the same frame the other one ends.
// Stopping a sequence destroys its coroutine frame at once, so it never resumes and its locals are
// freed; a sequence that stops itself is destroyed as soon as it next waits.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"
#include "platform/time/SequenceOwner.h"
#include "platform/time/SequenceWaits.h"

namespace platform {

struct SequenceTask {
    std::uint64_t id = 0;
    SequenceOwner owner;
    Sequence::Handle root;
    std::coroutine_handle<> resumePoint;  // the innermost nested sequence that is waiting
    SequenceWaitKind wait = SequenceWaitKind::None;
    double until = 0;          // game or real time at which a timed wait ends
    long long frame = 0;       // NextFrame: resume after this frame; EndOfFrame: at the end of this one
    std::function<bool()> predicate;
    SequenceHandle target;
    int running = 0;           // > 0 while its code is on the stack
    long long resumedInPass = -1;
    bool stopRequested = false;
    bool finished = false;
};

class SequenceScheduler : public Singleton<SequenceScheduler> {
public:
    SequenceScheduler();
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait. An invalid sequence gives an empty handle.
    SequenceHandle Start(Sequence sequence, SequenceOwner owner = {});
    void Stop(SequenceHandle handle);
    void StopAll(const void* ownerKey);
    void StopAll();

    bool IsRunning(SequenceHandle handle) const;
    int RunningCount() const;
    int RunningCount(const void* ownerKey) const;

    // Called by the awaiters of SequenceWaits.h.
    void Suspend(Sequence::Handle waiting, const SequenceWait& wait);

private:
    void RunPass(bool endOfFrame);
    bool IsDue(SequenceTask& task, bool endOfFrame);
    void Resume(SequenceTask& task);
    void Destroy(SequenceTask& task);
    void Reap();
    SequenceTask* Find(SequenceHandle handle) const;
    template <class Kind>
    bool AnyLive(Kind kind) const;

    std::vector<std::unique_ptr<SequenceTask>> tasks;  // in start order, so ids ascend
    int busyDepth = 0;  // passes, resumes and destroys on the stack: no erasing meanwhile
    long long lastEndOfFramePass = -1;
    long long passCount = 0;
    int sequencesPhaseId = 0;
    int endOfFramePhaseId = 0;
    int busyCheckId = 0;
    int watchCheckId = 0;
};

inline SequenceScheduler& Sequences() { return SequenceScheduler::GetInstance(); }

}  // namespace platform
