// Reads the shipped texts: every language holds the English key set with no empty text, every key the
// code asks for exists, and the name lists and rule texts are there.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextKeys.h"
#include "tests/support/FreshApp.h"

using shell::LanguageService;

namespace {

struct LanguageTexts {
    std::set<std::string> keys;
    std::vector<std::string> emptyKeys;
};

LanguageTexts ReadLanguage(const std::string& folder) {
    LanguageTexts texts;
    for (const auto& file : platform::Resources().ReadAllTexts("Localization/Belote/" + folder + "/")) {
        const auto object = nlohmann::json::parse(file.text, nullptr, false);
        EXPECT_TRUE(object.is_object()) << folder << "/" << file.name << " is not a JSON object";
        if (!object.is_object()) continue;
        for (const auto& [key, value] : object.items()) {
            texts.keys.insert(key);
            if (!value.is_string() || value.get<std::string>().empty()) texts.emptyKeys.push_back(key);
        }
    }
    return texts;
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

}  // namespace

class ShippedTexts : public testing_support::FreshApp {};

TEST_F(ShippedTexts, EveryLanguageHoldsTheEnglishKeysAndTheCodesKeys) {
    LanguageService& service = LanguageService::GetInstance();
    ASSERT_EQ(service.LanguageNames.size(), 13u);
    const LanguageTexts english = ReadLanguage(service.LanguageNames[shell::EN]);
    ASSERT_FALSE(english.keys.empty()) << "no English texts under " << platform::Resources().Root();
    for (std::string_view key : shell::TextKeys::All)
        EXPECT_TRUE(english.keys.count(std::string(key))) << "English lacks the key " << key;

    for (const std::string& folder : service.LanguageNames) {
        const LanguageTexts texts = ReadLanguage(folder);
        std::vector<std::string> missing, extra;
        for (const auto& key : english.keys)
            if (!texts.keys.count(key)) missing.push_back(key);
        for (const auto& key : texts.keys)
            if (!english.keys.count(key)) extra.push_back(key);
        EXPECT_TRUE(missing.empty()) << folder << " lacks: " << Joined(missing);
        EXPECT_TRUE(extra.empty()) << folder << " has keys English lacks: " << Joined(extra);
        EXPECT_TRUE(texts.emptyKeys.empty()) << folder << " has empty texts: " << Joined(texts.emptyKeys);
    }
}

TEST_F(ShippedTexts, EveryLanguageHasNamesAndRuleTexts) {
    LanguageService& service = LanguageService::GetInstance();
    for (int language = 0; language < static_cast<int>(service.LanguageNames.size()); ++language) {
        service.SetCurrentLanguage(language);
        const std::string folder = service.CurrentFolderName();
        auto& names = shell::ComputerPlayerNames::GetInstance();
        names = shell::ComputerPlayerNames();
        shell::ComputerPlayerNames::ReadNameFiles();
        // Up to four names are taken when one is drawn, so each list needs at least five.
        EXPECT_GE(names.Male.size(), 5u) << folder;
        EXPECT_GE(names.Female.size(), 5u) << folder;
        EXPECT_FALSE(service.GetBasicRulesStr().empty()) << folder;
        EXPECT_FALSE(service.GetTerminologyStr().empty()) << folder;
    }
}

TEST_F(ShippedTexts, ArabicTextsArriveShapedForDisplay) {
    LanguageService& service = LanguageService::GetInstance();
    service.SetCurrentLanguage(shell::AR);
    const std::string shown = service.GetStringByKey("Localization", "Not Found");
    ASSERT_NE(shown, "Not Found");
    bool presentationForms = false;
    for (std::size_t i = 0; i + 2 < shown.size(); ++i)
        presentationForms = presentationForms || (static_cast<unsigned char>(shown[i]) == 0xEF &&
                                                  (static_cast<unsigned char>(shown[i + 1]) & 0xF0) >= 0xB0);
    EXPECT_TRUE(presentationForms) << shown;
}
