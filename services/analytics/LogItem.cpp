/*
 * Turns a queued event's shape back into a parameter list, reading only the fields that shape
 * uses.
 */
#include "services/analytics/LogItem.h"

namespace services {

platform::AnalyticsParameters LogItem::Parameters() const {
    switch (logType) {
        case LogType::Simple: return {};
        case LogType::KV: return {{key, value}};
        case LogType::ComplexKV: return parameters;
    }
    return {};
}

}  // namespace services
