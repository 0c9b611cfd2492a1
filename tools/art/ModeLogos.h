#pragma once
// The mode logos of one language: the logo printed into the table cloth ("logo"), the hall's gold logo
// ("logo_hall") and the mode button's picture ("GameMode"), each for Belote and for Coinche.
#include <string>
#include <utility>
#include <vector>

#include "tools/art/Surface.h"
#include "tools/art/WordLayout.h"

namespace art {

class ModeLogos {
public:
    // Pictures named "logo_b", "logo_hall_b", "GameMode_b", then the same for "_c".
    static std::vector<std::pair<std::string, Surface>> Paint(const WordLayout& words);
};

}  // namespace art
