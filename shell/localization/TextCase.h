#pragma once
// Upper case as each language writes it: Turkish dotted and dotless i, Greek capitals without accents.
#include <string>
#include <string_view>

#include "shell/localization/LanguageType.h"

namespace shell {

std::string ToUpperText(std::string_view text, int language);

}  // namespace shell
