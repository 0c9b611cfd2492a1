#pragma once
// Numbers as the game's files hold them: culture-independent text, read leniently (blanks around the
// value, a leading "+", and a decimal comma from files written under a device culture).
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Decimal integer with an optional sign; nothing on any other text or on overflow.
std::optional<int> ParseIntText(std::string_view text);
// "True"/"False" in any letter case.
std::optional<bool> ParseBoolText(std::string_view text);
// A float in general or exponent form, "NaN", "Infinity", "-Infinity".
std::optional<float> ParseFloatText(std::string_view text);

// General format with at most seven significant digits: 0.6667, 85.33334, 1E+08, "NaN".
std::string FormatGeneralFloat(float value);
std::string BoolText(bool value);  // "True" / "False"

// The quotient rounded to four decimals, as the statistics keep their ratios (2 / 3 gives 0.6667).
float RoundedRatio(int numerator, int denominator);

}  // namespace shell
