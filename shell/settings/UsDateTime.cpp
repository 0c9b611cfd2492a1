/*
 * Formats a local time as month/day/year with a 12-hour clock and parses the same form back. The
 * parser works through the text from left to right, each ReadNumber call removing one number and
 * its separator, until only AM or PM is left. Ranges are checked after that.
 */
#include "shell/settings/UsDateTime.h"

#include <charconv>

#include <fmt/format.h>

namespace shell {
namespace {

// Shortens text as it goes, even when it then fails on the separator, so a caller must give up
// after a false result.
bool ReadNumber(std::string_view& text, int& value, char separator) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (separator == '\0') return true;
    if (text.empty() || text.front() != separator) return false;
    text.remove_prefix(1);
    return true;
}

// The month must already be 1 to 12, as it indexes the table. 2000 is a leap year and 1900 is not.
int DaysInMonth(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string FormatUsDateTime(const std::tm& local) {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour12,
                       local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
}

std::optional<std::tm> ParseUsDateTime(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, month, '/') || !ReadNumber(text, day, '/') || !ReadNumber(text, year, ' ') ||
        !ReadNumber(text, hour, ':') || !ReadNumber(text, minute, ':') || !ReadNumber(text, second, ' '))
        return std::nullopt;
    if (text != "AM" && text != "PM") return std::nullopt;
    // The order matters: month and year are checked before DaysInMonth uses them.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 || day > DaysInMonth(month, year) ||
        hour < 1 || hour > 12 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // 12 AM becomes 0, 12 PM becomes 12 and 9 PM becomes 21.
    local.tm_hour = hour % 12 + (text == "PM" ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value leaves it to mktime to find out whether daylight saving time applies. The
    // weekday and day of the year stay 0.
    local.tm_isdst = -1;
    return local;
}

std::string NowAsUsDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatUsDateTime(local);
}

}  // namespace shell
