#pragma once
// The level texts of the table badge, the profile and the level-up banner: the localized "Lv." format
// applied to the level, and in Arabic the level followed by the localized word, without format.
#include <string>

namespace progress {

std::string LevelText(int level);
// "Lv. 1 → Lv. 2"; in Arabic "2" + word + " ← " + "1" + word.
std::string LevelUpText(int oldLevel, int newLevel);

// The pure forms, for any format and language.
std::string LevelText(const std::string& format, int level, bool arabic);
std::string LevelUpText(const std::string& format, int oldLevel, int newLevel, bool arabic);

}  // namespace progress
