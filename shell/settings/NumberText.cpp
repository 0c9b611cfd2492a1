/*
 * Converts ints, bools and floats to and from culture-independent text. The parsers trim blanks,
 * accept a few lenient spellings and return nothing unless the whole remaining text was used.
 * FormatGeneralFloat checks its own output with ParseFloatText, so a change to what that parser
 * accepts can also change what gets written.
 */
#include "shell/settings/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/FloatText.h"

namespace shell {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Folds only ASCII letters, so the result does not depend on the process locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::optional<int> ParseIntText(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so one is removed here; a second one, as in
    // "++5", is refused by the next check.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" stops after 12 and gives nothing, not 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBoolText(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<float> ParseFloatText(std::string_view text) {
    text = Trim(text);
    // The named values must be matched before the character filter below, which would refuse their
    // letters.
    if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();
    if (EqualsIgnoringCase(text, "Infinity") || EqualsIgnoringCase(text, "+Infinity"))
        return std::numeric_limits<float>::infinity();
    if (EqualsIgnoringCase(text, "-Infinity")) return -std::numeric_limits<float>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Only plain digits, sign, point and exponent: from_chars would also take "inf" and hex forms.
    std::string digits(text);
    // A single comma counts as the decimal point, so "0,6667" reads as 0.6667. "1,234.5" and
    // "1,234,567" are refused, because there the comma could only be a group separator.
    int commas = 0;
    bool hasPoint = false;
    for (char& c : digits) {
        if (c == ',') {
            ++commas;
            c = '.';
        } else if (c == '.') {
            hasPoint = true;
        } else if (!((c >= '0' && c <= '9') || c == '-' || c == 'e' || c == 'E' || c == '+')) {
            return std::nullopt;
        }
    }
    if (commas > 1 || (commas == 1 && hasPoint)) return std::nullopt;
    float value = 0;
    const auto [end, error] = platform::FloatFromChars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string FormatGeneralFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits in plain notation as always when they read back to the very same float;
    // otherwise the fewest digits that do ("1E+28", not "9.999999E+27"), so a text read from the file
    // is written back unchanged however many saves it goes through.
    std::string text = fmt::format("{:.7G}", value);
    // A text that fails to parse compares unequal and so also enters the search. Nine significant
    // digits are enough to identify any float, so the loop finds a match by its last pass at the
    // latest.
    if (text.find('E') != std::string::npos || ParseFloatText(text) != value) {
        for (int digits = 1; digits <= 9; ++digits) {
            text = fmt::format("{:.{}G}", value, digits);
            if (ParseFloatText(text) == value) break;
        }
    }
    // Negative zero loses its sign here; 0 and -0 compare equal.
    if (text == "-0") text = "0";
    return text;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// A zero denominator follows floating-point division: 0 / 0 gives NaN, 5 / 0 Infinity and -5 / 0
// -Infinity. Otherwise 2 / 3 is scaled to about 6666.667, rounded to 6667 and divided back to
// 0.6667.
float RoundedRatio(int numerator, int denominator) {
    if (denominator == 0)
        return numerator == 0 ? std::numeric_limits<float>::quiet_NaN()
                              : std::numeric_limits<float>::infinity() * (numerator < 0 ? -1.0f : 1.0f);
    const float quotient = static_cast<float>(numerator) / static_cast<float>(denominator);
    if (!std::isfinite(quotient)) return quotient;
    // Half away from zero on the four-decimal text, as the ratio is formatted and parsed back.
    return static_cast<float>(std::round(static_cast<double>(quotient) * 10000.0) / 10000.0);
}

}  // namespace shell
