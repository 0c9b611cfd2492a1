/*
 * Keeps events in order in a deque until the dependency check has set the ready flag. The next Log
 * call then sends the whole backlog, its own event last. The check's callback touches only the
 * atomic flag and the mutex-guarded failure text, so the queue itself has no lock and belongs to
 * the thread calling Log.
 */
#include "services/analytics/QueuedEventLogManger.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "services/analytics/EventEcho.h"

namespace services {

QueuedEventLogManger::QueuedEventLogManger() = default;

QueuedEventLogManger& QueuedEventLogManger::GetInstance() {
    return platform::Singleton<QueuedEventLogManger>::GetInstance();
}

void QueuedEventLogManger::Start() {
    if (started) return;
    started = true;
    service.StartDependencyCheck([this](bool ok, const std::string& failedCheck) { OnDependencyCheck(ok, failedCheck); });
}

void QueuedEventLogManger::OnDependencyCheck(bool ok, const std::string& failed) {
    if (ok) {
        serviceReady.store(true);
        return;
    }
    std::lock_guard<std::mutex> lock(failureLock);
    // Empty text stands for "nothing to report", so a failure without a reason still needs a word
    // here.
    failedCheck = failed.empty() ? "unknown" : failed;
}

void QueuedEventLogManger::Log(LogItem item) {
    {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failedCheck.empty()) {
            platform::LogError("Could not resolve all analytics dependencies: " + failedCheck);
            failedCheck.clear();
        }
    }
    // Built before the move, which may leave the item's field and parameters empty.
    const std::string echo = EventEcho(kServiceName, item.field, item.Parameters());
    logQueue.push_back(std::move(item));
    if (serviceReady.load()) {
        while (!logQueue.empty()) {
            const LogItem& next = logQueue.front();
            service.Send(next.field, next.Parameters());
            logQueue.pop_front();
        }
    }
    if (debugLog) platform::LogInfo(echo);
}

}  // namespace services
