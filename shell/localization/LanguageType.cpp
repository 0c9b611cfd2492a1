/*
 * Translates language numbers into codes and device subtags into languages. LanguageForDevice and
 * KnownDeviceLanguages share one table, so a row added there reaches both.
 */
#include "shell/localization/LanguageType.h"

#include <array>
#include <utility>

namespace shell {

std::string LanguageCode(int type) {
    static const std::array<const char*, kLanguageCount> codes = {"en", "fr", "ar", "bu", "cr", "du", "ge",
                                                                  "gr", "it", "ro", "ru", "se", "tu"};
    // The codes stand in LanguageType's order: 1 gives "fr" and 12 gives "tu", while 0 and 13 both
    // leave here with "en".
    if (type < 1 || type >= kLanguageCount) return "en";
    return codes[static_cast<std::size_t>(type)];
}

namespace {

const std::array<std::pair<const char*, LanguageType>, 15>& DeviceTable() {
    static const std::array<std::pair<const char*, LanguageType>, 15> table = {{
        {"ar", AR}, {"bg", BU}, {"hr", CR}, {"sr", CR}, {"sh", CR}, {"bs", CR}, {"nl", DU}, {"fr", FR},
        {"de", GE}, {"el", GR}, {"it", IT}, {"ro", RO}, {"mo", RO}, {"ru", RU}, {"tr", TU},
    }};
    return table;
}

}  // namespace

LanguageType LanguageForDevice(const std::string& primaryLanguage) {
    for (const auto& [code, language] : DeviceTable())
        if (primaryLanguage == code) return language;
    // English has no row, so "en" ends here like an unknown subtag. The comparison is exact: "fr"
    // matches, "fr-CA" does not.
    return EN;
}

std::vector<std::string> KnownDeviceLanguages() {
    std::vector<std::string> codes = {"en"};
    for (const auto& entry : DeviceTable()) codes.emplace_back(entry.first);
    return codes;
}

}  // namespace shell
