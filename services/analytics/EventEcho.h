#pragma once
// The developer-log echo of every event: "[service] event {params}".
#include <string>
#include <string_view>

#include "platform/core/AnalyticsSink.h"

namespace services {

std::string EventEcho(std::string_view service, std::string_view event, const platform::AnalyticsParameters& parameters);

}  // namespace services
