/*
 * Tests how LanguageService picks its starting language, loads that language's string files,
 * answers lookups and announces changes. Resources, preferences and the device language are set
 * before the first GetInstance call, because the choice and the load are expected to happen there.
 * A test that needs a second start calls AppContext::Reset and sets everything up again. Log
 * captures stand in for the messages a player would never see, such as duplicate keys or
 * unreadable files.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "shell/localization/LanguageService.h"
#include "shell/settings/DeviceInfo.h"
#include "tests/localization/TinyResources.h"
#include "tests/support/FreshApp.h"

using platform::LogCapture;
using platform::LogLevel;
using shell::LanguageService;

namespace {

// Each folder gets one file whose only string is the folder's own name, so looking up
// "Localization" tells which folder was loaded: "Greek" means that Greek/Menu.json was read.
std::map<std::string, std::string> ThirteenFolders() {
    std::map<std::string, std::string> files = {
        {"Localization/LocalizationConfig.json",
         R"({"EN": "English", "FR": "French", "AR": "Arabic", "BU": "Bulgarian", "CR": "Croatian", "DU": "Dutch",
             "GE": "German", "GR": "Greek", "IT": "Italian", "RO": "Romanian", "RU": "Russian", "SE": "Serbian",
             "TU": "Turkish"})"}};
    for (const char* folder : {"English", "French", "Arabic", "Bulgarian", "Croatian", "Dutch", "German", "Greek",
                               "Italian", "Romanian", "Russian", "Serbian", "Turkish"})
        files[std::string("Localization/Belote/") + folder + "/Menu.json"] =
            std::string(R"({"Localization": ")") + folder + "\"}";
    return files;
}

}  // namespace

class Languages : public testing_support::FreshApp {};

TEST_F(Languages, FirstStartPicksTheDeviceLanguageOnlyOnBrandNewInstalls) {
    struct Case {
        const char* device;
        bool returningPlayer;
        int storedLanguage;  // -1: none stored
        int expected;
    };
    // A stored language outranks the device: "de" with 4 stored starts in CR. A returning player
    // with nothing stored gets EN even on a French device, and 42, outside the known languages,
    // also ends in EN. For "sv-SE" the region must not be mistaken for the SE language.
    const Case cases[] = {
        {"el-GR", false, -1, shell::GR}, {"sv-SE", false, -1, shell::EN}, {"es", false, -1, shell::EN},
        {"fr_CA", false, -1, shell::FR}, {"sr-RS", false, -1, shell::CR}, {"hr", false, -1, shell::CR},
        {"tr", false, -1, shell::TU},    {"ar-EG", false, -1, shell::AR}, {"bg", false, -1, shell::BU},
        {"nl-BE", false, -1, shell::DU}, {"", false, -1, shell::EN},      {"fr", true, -1, shell::EN},
        {"fr", true, 11, shell::SE},     {"de", false, 4, shell::CR},     {"de", false, 42, shell::EN},
    };
    for (const Case& row : cases) {
        // Each start stores its language, so without a fresh context the first row's GR would
        // decide the second row as well.
        platform::AppContext::Reset();
        testing_support::UseResources(ThirteenFolders());
        shell::DeviceInfo::SetLanguageProvider([&] { return std::string(row.device); });
        if (row.returningPlayer) platform::Preferences().SetInt("IsNewPlayer_Quarvel", 1);
        if (row.storedLanguage >= 0) platform::Preferences().SetInt("Language_Quarvel", row.storedLanguage);
        // The service makes its choice here, so the preferences and the device language have to be
        // in place by now.
        LanguageService& service = LanguageService::GetInstance();
        SCOPED_TRACE(row.device);
        EXPECT_EQ(service.CurrentLanguage(), row.expected);
        // The result is written back even when nothing was stored, and it replaces an unusable
        // value such as 42.
        EXPECT_EQ(platform::Preferences().GetInt("Language_Quarvel", -1), row.expected);
        EXPECT_EQ(service.Files, std::vector<std::string>{"Menu"}) << "the language's folder is loaded";
        EXPECT_EQ(service.GetStringByKey("Localization", "Not Found"), service.LanguageNames[row.expected]);
    }
}

TEST_F(Languages, ChangingLanguageTellsListenersOnlyOnARealChange) {
    testing_support::UseResources(ThirteenFolders());
    LanguageService& service = LanguageService::GetInstance();
    int calls = 0;
    service.ChangeLanguageEvent.Add([&] { ++calls; });
    // EN is already current on this start, so setting it again must not raise the event.
    service.SetCurrentLanguage(shell::EN);
    EXPECT_EQ(calls, 0);
    service.SetCurrentLanguage(shell::GR);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform::Preferences().GetInt("Language_Quarvel"), shell::GR);
    EXPECT_EQ(service.GetStringByKey("Localization", "Not Found"), "Greek");
    EXPECT_EQ(service.GetLanguageName(), "gr");

    // A listener that goes away while the event runs, and one that fails.
    shell::ChangeLanguageEvent::Token self = 0;
    // This listener runs for IT and removes itself, so it is gone by the time RO is set.
    self = service.ChangeLanguageEvent.Add([&] { service.ChangeLanguageEvent.Remove(self); });
    service.ChangeLanguageEvent.Add([] { throw std::runtime_error("label gone"); });
    LogCapture log;
    service.SetCurrentLanguage(shell::IT);
    service.SetCurrentLanguage(shell::RO);
    // One call came from GR, then one each from IT and RO. The counter and the throwing listener
    // remain registered, and the latter fails in both of the last two raises, giving two logged
    // errors.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(service.ChangeLanguageEvent.Count(), 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "label gone"), 2);
}

TEST_F(Languages, DuplicateAndMissingKeysFollowTheLookupRules) {
    // "Same" is in two files to show which one the merged table keeps. Broken.json is cut off and
    // drops out of the loaded files, while Mixed.json loses only its non-string value and still
    // supplies "Word".
    testing_support::UseResources({
        {"Localization/LocalizationConfig.json", testing_support::ThreeLanguageConfig()},
        {"Localization/Belote/English/Game.json", R"({"Play": "Play", "Same": "from Game"})"},
        {"Localization/Belote/English/Menu.json", R"({"Same": "from Menu", "Other": "Other"})"},
        {"Localization/Belote/English/Broken.json", R"({"Half": )"},
        {"Localization/Belote/English/Mixed.json", R"({"Count": 3, "Word": "word"})"},
    });
    // The capture has to exist before GetInstance, since the duplicate and parse messages are
    // logged during the load.
    LogCapture log;
    LanguageService& service = LanguageService::GetInstance();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Duplicate string : Menu : Same"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Broken"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Count"), 1);
    EXPECT_EQ(service.Files, (std::vector<std::string>{"Game", "Menu", "Mixed"}));
    EXPECT_EQ(service.GetStringByKey("Nope", "بب"), "بب") << "a fallback is never shaped";
    EXPECT_EQ(service.GetFromFile("Menu", "Nope", "بب"), "بب");

    struct Case {
        const char* file;  // nullptr: the merged table
        const char* key;
        const char* expected;
        const char* warning;
    };
    // Game is loaded before Menu, so the merged table keeps "from Game", yet asking for Menu by
    // name still finds "from Menu". A lookup in one file does not fall through to the others:
    // "Other" exists in Menu but is not found in Game.
    const Case cases[] = {
        {nullptr, "Same", "from Game", nullptr},
        {"Menu", "Same", "from Menu", nullptr},
        {"Game", "Same", "from Game", nullptr},
        {nullptr, "Word", "word", nullptr},
        {nullptr, "Nope", "Not Found", "Localization Key Not Found English : Nope "},
        {"Game", "Other", "Not Found", "Localization Key Not Found : Other"},
        {"Rules", "Play", "Not Found", "Localization File Not Found : Rules"},
    };
    for (const Case& row : cases) {
        // A capture for each row makes the count of 1 belong to this lookup alone.
        LogCapture lookup;
        const std::string text = row.file ? service.GetFromFile(row.file, row.key, "Not Found")
                                          : service.GetStringByKey(row.key, "Not Found");
        EXPECT_EQ(text, row.expected) << (row.file ? row.file : "merged") << " " << row.key;
        // A null warning leaves the log unchecked; it does not assert that nothing was logged.
        if (row.warning) {
            EXPECT_EQ(lookup.Count(LogLevel::Warning, row.warning), 1) << row.warning;
        }
    }
}

TEST_F(Languages, MissingFoldersAndConfigFallBackQuietlyToEmptyTables) {
    testing_support::UseResources({{"Localization/LocalizationConfig.json", testing_support::ThreeLanguageConfig()}});
    // French is in the config but has no files here, so the load is expected to log an error and
    // leave the tables empty.
    platform::Preferences().SetInt("Language_Quarvel", shell::FR);
    LogCapture log;
    LanguageService& service = LanguageService::GetInstance();
    EXPECT_EQ(log.Count(LogLevel::Error, "Localization Files Not Found : French"), 1);
    EXPECT_EQ(service.GetStringByKey("Play", "Not Found"), "Not Found");
    EXPECT_EQ(service.GetBasicRulesStr(), "");

    // A language beyond a short config has no folder; the service still answers.
    service.SetCurrentLanguage(shell::TU);
    EXPECT_EQ(service.CurrentFolderName(), "");
    EXPECT_EQ(service.GetStringByKey("Play", "Not Found"), "Not Found");

    // Without the reset GetInstance would return the service that has already read the good
    // config.
    platform::AppContext::Reset();
    testing_support::UseResources({{"Localization/LocalizationConfig.json", "[1, 2"}});
    LogCapture broken;
    // The list is cut off and cannot be parsed, yet thirteen names must remain, so that indexing
    // by language number still works.
    EXPECT_EQ(LanguageService::GetInstance().LanguageNames.size(), 13u);
    EXPECT_EQ(broken.CountContaining(LogLevel::Error, "LocalizationConfig"), 1);
}

TEST_F(Languages, RuleTextsComeFromTheLanguageFolder) {
    testing_support::UseResources({
        {"Localization/LocalizationConfig.json", testing_support::ThreeLanguageConfig()},
        {"Localization/Belote/French/Menu.json", R"({"Localization": "Français"})"},
        {"LanguageFile/French/BasicRules.txt", "Les règles"},
        {"LanguageFile/French/Terminology.txt", "Les mots"},
    });
    // The rule texts lie outside the Localization tree but use the same folder name, "French",
    // that the config gives for the language.
    platform::Preferences().SetInt("Language_Quarvel", shell::FR);
    EXPECT_EQ(LanguageService::GetInstance().GetBasicRulesStr(), "Les règles");
    EXPECT_EQ(LanguageService::GetInstance().GetTerminologyStr(), "Les mots");
}

TEST_F(Languages, CodesAndArabicDetection) {
    // The values 13 and -1 lie just past either end of the range 0 to 12 and give "en". The
    // function is static, so it is tested before any resources exist.
    const std::pair<int, const char*> codes[] = {{0, "en"}, {1, "fr"},  {2, "ar"},  {3, "bu"}, {4, "cr"},
                                                 {5, "du"}, {6, "ge"},  {7, "gr"},  {8, "it"}, {9, "ro"},
                                                 {10, "ru"}, {11, "se"}, {12, "tu"}, {13, "en"}, {-1, "en"}};
    for (const auto& [type, code] : codes) EXPECT_EQ(LanguageService::GetLanguageName(type), code) << type;

    testing_support::UseResources({{"Localization/LocalizationConfig.json", testing_support::ThreeLanguageConfig()}});
    LanguageService& service = LanguageService::GetInstance();
    // With EN current the text alone decides, and letters of another script without case, such as
    // "中文", count as well. Once AR is current, even "Score 20" is treated as Arabic.
    EXPECT_FALSE(service.isArabic("Score 20"));
    EXPECT_TRUE(service.isArabic("نقاط"));
    EXPECT_TRUE(service.isArabic("中文"));
    service.SetCurrentLanguage(shell::AR);
    EXPECT_TRUE(service.isArabic("Score 20"));
}
