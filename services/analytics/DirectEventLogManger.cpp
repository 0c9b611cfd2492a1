/*
 * Sends each event to its sink immediately and, while `debugLog` is on, echoes it to the developer
 * log. Being a singleton, it also keeps the step and round counters that LogManager advances.
 */
#include "services/analytics/DirectEventLogManger.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "services/analytics/EventEcho.h"

namespace services {

DirectEventLogManger& DirectEventLogManger::GetInstance() {
    return platform::Singleton<DirectEventLogManger>::GetInstance();
}

void DirectEventLogManger::Log(std::string_view event, const platform::AnalyticsParameters& parameters) {
    service.Send(event, parameters);
    if (debugLog) platform::LogInfo(EventEcho(kServiceName, event, parameters));
}

}  // namespace services
