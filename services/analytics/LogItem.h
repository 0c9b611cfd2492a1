#pragma once
// One event waiting in the first service's queue, in one of three shapes.
#include <string>

#include "platform/core/AnalyticsSink.h"

namespace services {

enum class LogType { Simple = 0, KV = 1, ComplexKV = 2 };

struct LogItem {
    LogType logType = LogType::Simple;
    std::string field;  // the event name
    std::string key;    // KV only
    std::string value;  // KV only
    platform::AnalyticsParameters parameters;  // ComplexKV only, in order

    // The parameters as sent, whatever the shape.
    platform::AnalyticsParameters Parameters() const;
};

}  // namespace services
