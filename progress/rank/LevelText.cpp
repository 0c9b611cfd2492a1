#include "progress/rank/LevelText.h"

#include "shell/localization/LanguageService.h"
#include "shell/localization/TextKeys.h"

namespace progress {
namespace {

// Only "{0}" is filled: a translation with other braces must not break the badge.
std::string Fill(std::string format, int level) {
    const std::string number = std::to_string(level);
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + number.size()))
        format.replace(at, 3, number);
    return format;
}

std::string LevelFormat() {
    return shell::LanguageService::GetInstance().GetStringByKey(shell::TextKeys::LevelFormat, "Lv.{0}");
}

bool CurrentIsArabic() {
    return shell::LanguageService::GetInstance().CurrentLanguage() == shell::AR;
}

}  // namespace

std::string LevelText(const std::string& format, int level, bool arabic) {
    return arabic ? std::to_string(level) + format : Fill(format, level);
}

std::string LevelUpText(const std::string& format, int oldLevel, int newLevel, bool arabic) {
    if (arabic) return std::to_string(newLevel) + format + " \u2190 " + std::to_string(oldLevel) + format;
    return Fill(format, oldLevel) + " \u2192 " + Fill(format, newLevel);
}

std::string LevelText(int level) { return LevelText(LevelFormat(), level, CurrentIsArabic()); }

std::string LevelUpText(int oldLevel, int newLevel) {
    return LevelUpText(LevelFormat(), oldLevel, newLevel, CurrentIsArabic());
}

}  // namespace progress
