#pragma once
// The localized texts the word pictures are drawn from: every JSON file of one language folder under
// Localization/Belote/, falling back to the English folder and then to the built-in English word, with a
// build warning each time a fallback is used, so a language still being written never breaks the build.
#include <map>
#include <string>

namespace art {

class LocalizedTexts {
public:
    LocalizedTexts(const std::string& localizationFolder, const std::string& languageFolder);

    // The text of the key in this language, else in English, else the given word.
    std::string Get(const std::string& key, const std::string& englishWord) const;

private:
    static std::map<std::string, std::string> ReadFolder(const std::string& folder);
    std::string languageFolder;
    std::map<std::string, std::string> language, english;
};

}  // namespace art
