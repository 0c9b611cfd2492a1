#include "shell/localization/LanguageType.h"

#include <array>
#include <utility>

namespace shell {

std::string LanguageCode(int type) {
    static const std::array<const char*, kLanguageCount> codes = {"en", "fr", "ar", "bu", "cr", "du", "ge",
                                                                  "gr", "it", "ro", "ru", "se", "tu"};
    if (type < 1 || type >= kLanguageCount) return "en";
    return codes[static_cast<std::size_t>(type)];
}

LanguageType LanguageForDevice(const std::string& primaryLanguage) {
    static const std::pair<const char*, LanguageType> table[] = {
        {"ar", AR}, {"bg", BU}, {"hr", CR}, {"sr", CR}, {"sh", CR}, {"bs", CR}, {"nl", DU}, {"fr", FR},
        {"de", GE}, {"el", GR}, {"it", IT}, {"ro", RO}, {"mo", RO}, {"ru", RU}, {"tr", TU},
    };
    for (const auto& [code, language] : table)
        if (primaryLanguage == code) return language;
    return EN;
}

}  // namespace shell
