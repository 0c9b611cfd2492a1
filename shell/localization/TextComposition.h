#pragma once
// Texts joined from a looked-up word and numbers. Looked-up Arabic texts arrive already in display
// order, so in Arabic the parts are laid out in reverse and arrows point the other way.
#include <string>
#include <vector>

namespace shell {

// Joins the parts as written in left-to-right languages; reversed, with "→" turned to "←", in Arabic.
std::string ComposeParts(const std::vector<std::string>& parts, bool arabic);
// The same for the current language of the localization service.
std::string ComposeForCurrentLanguage(const std::vector<std::string>& parts);

}  // namespace shell
