#pragma once
// The level texts of the table badge, the profile and the level-up banner: the localized "Lv." format
// filled with the level and then shaped, so every language, Arabic included, reads "word, space,
// number" in its own order and digits ("مستوى ٥").
#include <string>

namespace progress {

std::string LevelText(int level);
// "Lv. 1 → Lv. 2"; in Arabic the new level first and "←" between them.
std::string LevelUpText(int oldLevel, int newLevel);

// The pure forms, for any unshaped format and language.
std::string LevelText(const std::string& format, int level);
std::string LevelUpText(const std::string& format, int oldLevel, int newLevel, bool arabic);

}  // namespace progress
