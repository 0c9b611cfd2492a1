/*
 * Produces a single level's text and the "old → new" pair, each in two ways: the pure forms take
 * the format and the language from the caller, the others ask the language service. A pair is
 * composed from two level texts that are already finished, so the composer just has to order the
 * parts.
 */
#include "progress/rank/LevelText.h"

#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/localization/TextKeys.h"

namespace progress {
namespace {

constexpr const char* FallbackFormat = "Lv. {0}";

}  // namespace

std::string LevelText(const std::string& format, int level) {
    // A translation without its placeholder still shows the number after the word.
    const std::string withNumber = format.find("{0}") == std::string::npos ? format + " {0}" : format;
    // The number goes in before shaping, so it is shaped together with the word; "Niveau" with
    // level 5 becomes "Niveau {0}", then "Niveau 5".
    return shell::DisplayText(shell::FillPlaceholders(withNumber, {std::to_string(level)}));
}

std::string LevelUpText(const std::string& format, int oldLevel, int newLevel, bool arabic) {
    return shell::ComposeParts({LevelText(format, oldLevel), " \u2192 ", LevelText(format, newLevel)}, arabic);
}

std::string LevelText(int level) {
    return shell::LanguageService::GetInstance().GetStringByKey(shell::TextKeys::LevelFormat, FallbackFormat,
                                                             {std::to_string(level)});
}

std::string LevelUpText(int oldLevel, int newLevel) {
    return shell::ComposeForCurrentLanguage({LevelText(oldLevel), " \u2192 ", LevelText(newLevel)});
}

}  // namespace progress
