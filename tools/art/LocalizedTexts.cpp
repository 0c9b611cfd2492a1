/*
 * Loads one language's texts and the English ones into two maps at construction, then answers
 * lookups from memory. Get tries the maps in turn and treats an empty text as missing; a fallback
 * costs a line on stderr, not a failure.
 */
#include "tools/art/LocalizedTexts.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace art {

LocalizedTexts::LocalizedTexts(const std::string& localizationFolder, const std::string& languageFolder)
    : languageFolder(languageFolder),
      language(ReadFolder(localizationFolder + "/" + languageFolder)),
      english(ReadFolder(localizationFolder + "/English")) {}

std::map<std::string, std::string> LocalizedTexts::ReadFolder(const std::string& folder) {
    std::map<std::string, std::string> texts;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code overload makes a missing folder yield no files instead of throwing, so its
    // map is simply empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the winner of a duplicate key the same on each
    // machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, malformed text gives a discarded value, which the is_object test
        // below rejects too.
        const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
        if (!root.is_object()) {
            std::cerr << "art: warning: " << file.string() << " is not a JSON object; its texts are not used\n";
            continue;
        }
        for (const auto& [key, value] : root.items())
            if (value.is_string()) texts.emplace(key, value.get<std::string>());  // the first file wins, as in the game
    }
    return texts;
}

std::string LocalizedTexts::Get(const std::string& key, const std::string& englishWord) const {
    if (auto it = language.find(key); it != language.end() && !it->second.empty()) return it->second;
    if (auto it = english.find(key); it != english.end() && !it->second.empty()) {
        if (languageFolder != "English")
            std::cerr << "art: warning: no \"" << key << "\" in " << languageFolder << ", drawing the English text\n";
        return it->second;
    }
    std::cerr << "art: warning: no \"" << key << "\" in " << languageFolder << " nor English, drawing \"" << englishWord
              << "\"\n";
    return englishWord;
}

}  // namespace art
