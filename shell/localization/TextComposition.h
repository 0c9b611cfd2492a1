#pragma once
// Texts joined from looked-up words, numbers and names. Every piece reaches the screen shaped: a
// looked-up text arrives shaped and in display order, so in Arabic the parts are laid out in reverse,
// arrows point the other way and digits are Arabic-Indic like those of every shaped text.
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Joins the parts as written in left-to-right languages; in Arabic reversed, with "→" turned to "←"
// and the digits 0-9 written as Arabic-Indic digits.
std::string ComposeParts(const std::vector<std::string>& parts, bool arabic);
// The same for the current language of the localization service.
std::string ComposeForCurrentLanguage(const std::vector<std::string>& parts);

// "{0}", "{1}"... replaced by the values; other braces are left alone. Fill a text before shaping it,
// so the numbers join the sentence in its own digits and no placeholder reaches the screen.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values);

// A text that did not come through a lookup (a computer player's or the player's own name, a typed
// text, a rule file) as it is put on a label: shaped for display, unchanged without Arabic letters.
std::string DisplayText(std::string_view raw);

}  // namespace shell
