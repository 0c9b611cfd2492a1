#pragma once
// Every picture that carries words, for one language: banners, dialog words, mode logos and the rule
// pictures, written under Art/Language/<Folder>/ with the language's sprite table "{index}_{code}".
#include <string>

namespace art {

struct LanguageArtJob {
    std::string localizationFolder;  // the committed Localization/Belote folder
    std::string languageFolder;      // "French"
    int languageIndex = 0;           // LanguageType value
    std::string tableName;           // "1_fr"
    std::string resourceRoot;        // the build's resource folder; the Normal card faces must be there
};

class LanguageArtPainter {
public:
    static bool Paint(const LanguageArtJob& job);
};

}  // namespace art
