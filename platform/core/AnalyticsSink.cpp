/*
 * Turns each event into one JSON line and appends it to a log file that all sinks share, unless
 * the common switch is off. Send checks the switch, moves an oversized file aside and then opens
 * the file anew for each event, so no handle is held between calls.
 */
#include "platform/core/AnalyticsSink.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform {
namespace {

struct AnalyticsFileSwitch {
    bool enabled = true;
};

}  // namespace

AnalyticsSink::AnalyticsSink(std::string serviceName) : serviceName(std::move(serviceName)) {}

// Answers before returning, on the caller's own thread, with an empty string for the failed check.
void AnalyticsSink::StartDependencyCheck(std::function<void(bool, const std::string&)> onResult) {
    // The desktop back end needs nothing beyond the data folder, which the app context guarantees.
    if (onResult) onResult(true, std::string());
}

std::string AnalyticsSink::EventLine(std::string_view service, std::string_view event,
                                     const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters keep the order given; a repeated key keeps its first position but takes the last
    // value.
    for (const auto& [key, value] : parameters) params[key] = value;
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = event;
    line["params"] = std::move(params);
    // The -1 keeps everything on one line, and invalid UTF-8 is replaced instead of making dump
    // throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsSink::Send(std::string_view event, const AnalyticsParameters& parameters) {
    if (!FileEnabled()) return;
    // A phone keeps this file for years: past the cap the old lines move aside once, then go.
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so without the second
    // test a first event would look oversized.
    if (std::filesystem::file_size(LogFile(), ec) > kMaxLogBytes && !ec) {
        std::filesystem::path old = LogFile();
        old.replace_extension(".old.log");
        std::filesystem::rename(LogFile(), old, ec);
    }
    std::ofstream out(LogFile(), std::ios::app | std::ios::binary);
    out << EventLine(serviceName, event, parameters) << '\n';
    if (!out) LogError(fmt::format("Cannot append to {}", LogFile().string()));
}

void AnalyticsSink::SetFileEnabled(bool enabled) { Singleton<AnalyticsFileSwitch>::GetInstance().enabled = enabled; }

bool AnalyticsSink::FileEnabled() { return Singleton<AnalyticsFileSwitch>::GetInstance().enabled; }

std::filesystem::path AnalyticsSink::LogFile() { return DataFolder() / "AnalyticsEvents.log"; }

}  // namespace platform
