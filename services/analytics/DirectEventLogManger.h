#pragma once
// Front of the second analytics service: every event goes out at once.
#include <string_view>

#include "platform/core/AnalyticsSink.h"

namespace services {

class DirectEventLogManger {
public:
    static constexpr const char* kServiceName = "secondary";

    static DirectEventLogManger& GetInstance();

    void Log(std::string_view event, const platform::AnalyticsParameters& parameters = {});

    int curStep = 1;
    int curRound = 0;
    bool debugLog = true;

private:
    platform::AnalyticsSink service{kServiceName};
};

}  // namespace services
