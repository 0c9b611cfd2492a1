#pragma once
// Front of the first analytics service: events queue until the service reports ready (possibly from a
// worker thread), then go out in order with the next event logged on the main thread.
#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "platform/core/AnalyticsSink.h"
#include "services/analytics/LogItem.h"

namespace services {

class QueuedEventLogManger {
public:
    static constexpr const char* kServiceName = "primary";

    QueuedEventLogManger();
    static QueuedEventLogManger& GetInstance();

    // Asks the service's dependency check; readiness arrives through OnDependencyCheck, from any
    // thread. A failure is logged on the main thread with the next event; events stay queued.
    void Start();
    void OnDependencyCheck(bool ok, const std::string& failedCheck);
    bool IsReady() const { return serviceReady.load(); }

    void Log(LogItem item);
    std::size_t Queued() const { return logQueue.size(); }

    int curStep = 1;
    int curRound = 0;
    bool debugLog = true;

private:
    std::deque<LogItem> logQueue;
    platform::AnalyticsSink service{kServiceName};
    std::atomic<bool> serviceReady{false};  // the service handle; set once, from any thread
    std::mutex failureLock;                 // a failed check may report from a worker thread
    std::string failedCheck;                // logged on the main thread with the next event
    bool started = false;
};

}  // namespace services
