/*
 * Builds the one-line log echo as JSON; the ordered type keeps parameters in sending order, and
 * invalid UTF-8 is replaced instead of throwing.
 */
#include "services/analytics/EventEcho.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace services {

std::string EventEcho(std::string_view service, std::string_view event, const platform::AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    return fmt::format("[{}] {} {}", service, event,
                       params.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace services
