#pragma once
// The one place that knows the current language: chosen from the device on a brand-new install, kept
// under "Language_Quarvel", with the merged and per-file text tables of that language.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/localization/ChangeLanguageEvent.h"
#include "shell/localization/LanguageType.h"

namespace shell {

class LanguageService {
public:
    // Made on first use (see the constructor); lives until the app context ends.
    static LanguageService& GetInstance();
    LanguageService();

    int CurrentLanguage() const { return _currentLanguage; }
    // Same value after the first set: nothing. Otherwise stores it, loads its texts, tells listeners.
    void SetCurrentLanguage(int value);

    // Shaped text of the key in the merged table, or the fallback unchanged.
    std::string GetStringByKey(std::string_view key, std::string_view fallback);
    // The key's text as written, unshaped: for a text the game keeps and edits (the player's name), which
    // is shaped where it is shown.
    std::string GetWrittenStringByKey(std::string_view key, std::string_view fallback);
    // The key's text with "{0}", "{1}"... filled by the values and then shaped; the fallback filled but
    // not shaped. Filling first keeps the placeholders off the screen and the digits in one system.
    std::string GetStringByKey(std::string_view key, std::string_view fallback, const std::vector<std::string>& values);
    // Shaped text of the key in one file's table, or the fallback unchanged.
    std::string GetFromFile(std::string_view groupId, std::string_view key, std::string_view fallback);

    std::string GetLanguageName() const { return LanguageCode(_currentLanguage); }
    static std::string GetLanguageName(int type) { return LanguageCode(type); }
    // The current language's folder name ("English").
    std::string CurrentFolderName() const;

    // The current language's rule and glossary texts, shaped for display line by line (a label that
    // wraps them keeps Arabic lines in reading order, see platform/engine/text/TextLines.h).
    std::string GetBasicRulesStr() const;
    std::string GetTerminologyStr() const;

    bool isArabic(std::string_view text) const;

    ::shell::ChangeLanguageEvent ChangeLanguageEvent;

    std::vector<std::string> LanguageNames;
    std::vector<std::string> Files;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> GetValueByFile;
    std::map<std::string, std::string, std::less<>> LanguageKeyValue;
    bool isFirstIn = true;

    // Folder names used when "LocalizationConfig" cannot be read.
    static const std::vector<std::string>& DefaultLanguageNames();
    // Parses one text file of a language into (key, text) pairs in member order; false when it is not
    // a JSON object of texts (non-text members are skipped and named in *problem).
    static bool ParseTextFile(std::string_view json, std::vector<std::pair<std::string, std::string>>& entries,
                              std::string* problem);

private:
    // The key's text in the merged table; null (and logged) when the language lacks it.
    const std::string* Lookup(std::string_view key) const;
    void ReadLanguageNames();
    void LoadLanguageFiles();
    std::string ReadRuleText(const char* name) const;

    int _currentLanguage = EN;
};

}  // namespace shell
