#pragma once
// Local date and time in the "en-US" general form the stored interstitial time uses,
// "3/7/2024 9:05:31 PM": month/day/year, 12-hour clock without leading zero, AM or PM.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

std::string FormatUsDateTime(const std::tm& local);
// Nothing for a text that is not such a date and time (the fields are range-checked).
std::optional<std::tm> ParseUsDateTime(std::string_view text);
// The current local time in that form.
std::string NowAsUsDateTime();

}  // namespace shell
