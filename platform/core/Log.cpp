/*
 * Sends each log line first to every live capture and then, unless the console is silenced, to
 * spdlog. Captures add themselves to a shared list when built and leave it when destroyed, so
 * silencing the console doesn't affect what they record. Nothing here locks the list or the flag.
 */
#include "platform/core/Log.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace platform {
namespace {

std::vector<LogCapture*>& Captures() {
    // Built on first use, so a line logged during static initialization already finds the list.
    static std::vector<LogCapture*> captures;
    return captures;
}

bool& ConsoleEnabled() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    for (LogCapture* capture : Captures()) capture->records.push_back({level, std::string(message)});
    if (!ConsoleEnabled()) return;
    switch (level) {
        // The message goes in as an argument, not as the format, so braces in it are printed as
        // they are.
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
}

void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
void LogError(std::string_view message) { Log(LogLevel::Error, message); }

void SetConsoleLogging(bool enabled) { ConsoleEnabled() = enabled; }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& list = Captures();
    // Removal is by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

int LogCapture::Count(LogLevel level, std::string_view exactText) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.level == level && r.message == exactText;
    }));
}

int LogCapture::CountContaining(LogLevel level, std::string_view part) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) {
        // An empty part is found in every message, so it counts all lines at the level.
        return r.level == level && r.message.find(part) != std::string::npos;
    }));
}

int LogCapture::CountAt(LogLevel level) const {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace platform
