#pragma once
// Developer log with the three levels the game uses. Messages are UTF-8 and kept exactly as written,
// Chinese included, because tests and players' bug reports quote them.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(LogLevel level, std::string_view message);

struct LogRecord {
    LogLevel level;
    std::string message;
};

// Records every log line while alive, for tests. Captures nest; each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records; }
    // Lines at this level that equal the text exactly.
    int Count(LogLevel level, std::string_view exactText) const;
    // Lines at this level that contain the text.
    int CountContaining(LogLevel level, std::string_view part) const;
    int CountAt(LogLevel level) const;
    void Clear() { records.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogRecord> records;
};

// Silences console output (tests that provoke errors on purpose keep CI output readable).
void SetConsoleLogging(bool enabled);

}  // namespace platform
