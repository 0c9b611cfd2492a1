/*
 * Turns a double into display text with two decimals and grouped digits, taking the separators
 * from one shared flag and the device language. With the flag set they are fixed to point and
 * comma; otherwise each call asks for the language again. SetInvariantCulture therefore has to run
 * before texts are formatted, or they take the device's form.
 */
#include "shell/settings/NumberCulture.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Singleton.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameData.h"

namespace shell {
namespace {

struct CultureState {
    bool invariant = false;
};

CultureState& State() { return platform::Singleton<CultureState>::GetInstance(); }

bool UsesDecimalComma(const std::string& language) {
    static const char* const commaLanguages[] = {"fr", "de", "nl", "it", "ro", "ru", "bg", "hr",
                                                 "sr", "sh", "bs", "tr", "el", "es", "pt"};
    for (const char* code : commaLanguages)
        if (language == code) return true;
    return false;
}

bool GroupsWithSpace(const std::string& language) {
    return language == "fr" || language == "ru" || language == "bg";
}

}  // namespace

// The stored key makes the choice last: a later start with isNewUser false finds it and sets the
// flag again.
void NumberCulture::SetInvariantCulture(bool isNewUser) {
    auto& store = platform::Preferences();
    if (isNewUser || store.HasKey(GameData::isInvariantCultureUser_Key)) {
        State().invariant = true;
        store.SetInt(GameData::isInvariantCultureUser_Key, 1);
    }
}

bool NumberCulture::IsInvariant() { return State().invariant; }

char NumberCulture::DecimalSeparator() {
    if (IsInvariant()) return '.';
    return UsesDecimalComma(DeviceInfo::PrimaryLanguage()) ? ',' : '.';
}

// The no-break space takes two bytes in UTF-8, hence a string. Space languages are tested first
// because they are also in the decimal comma list and would otherwise group with a point.
std::string NumberCulture::GroupSeparator() {
    if (IsInvariant()) return ",";
    const std::string language = DeviceInfo::PrimaryLanguage();
    if (GroupsWithSpace(language)) return "\u00A0";
    return UsesDecimalComma(language) ? "." : ",";
}

std::string NumberCulture::FormatN2(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The bound also keeps the cast to unsigned long long below in range.
    if (std::fabs(value) >= 1e15) return fmt::format("{:.2f}", value);  // beyond any score or ratio
    const double hundredths = std::round(std::fabs(value) * 100.0);
    // -0.004 rounds to 0 hundredths and so prints as 0.00 without a minus.
    const bool negative = value < 0 && hundredths != 0;
    const double wholePart = std::floor(hundredths / 100.0);
    const int cents = static_cast<int>(hundredths - wholePart * 100.0);
    std::string digits = std::to_string(static_cast<unsigned long long>(wholePart));
    const std::string group = GroupSeparator();
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: for 1234 at i = 1, giving
        // 1,234.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += group;
        grouped += digits[i];
    }
    std::string text = negative ? "-" : "";
    text += grouped;
    text += DecimalSeparator();
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace shell
