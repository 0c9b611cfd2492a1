#pragma once
// The adapter to one analytics back end. On this platform an event is written as one JSON line to
// "AnalyticsEvents.log" in the data folder, so a player or a test can read what was sent; a switch
// (--no-analytics-file) turns the file off for every back end.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSink {
public:
    // Beyond this size the file is moved to "AnalyticsEvents.old.log" and a new one begun.
    static constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;

    explicit AnalyticsSink(std::string serviceName);

    const std::string& ServiceName() const { return serviceName; }

    // The back end's start-up dependency check; the answer may come on another thread.
    void StartDependencyCheck(std::function<void(bool ok, const std::string& failedCheck)> onResult);
    void Send(std::string_view event, const AnalyticsParameters& parameters);

    static void SetFileEnabled(bool enabled);
    static bool FileEnabled();
    static std::filesystem::path LogFile();
    // The JSON line written for an event (without the newline).
    static std::string EventLine(std::string_view service, std::string_view event,
                                 const AnalyticsParameters& parameters);

private:
    std::string serviceName;
};

}  // namespace platform
