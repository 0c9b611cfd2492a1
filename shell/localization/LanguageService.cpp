/*
 * Turns a language number into loaded text tables and answers key lookups from them. The
 * constructor reads the folder names first, because the number is an index into them.
 * SetCurrentLanguage then stores the number, rebuilds the tables and raises the event last, so
 * that listeners read the new texts. Texts found are shaped for display on their way out, except
 * by GetWrittenStringByKey, while fallbacks are never shaped.
 */
#include "shell/localization/LanguageService.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/PlayPrefConstant.h"

namespace shell {

LanguageService& LanguageService::GetInstance() {
    return platform::Singleton<LanguageService>::GetInstance();
}

// The order must match LanguageType, since the language number indexes this list: AR is 2 and
// gives "Arabic".
const std::vector<std::string>& LanguageService::DefaultLanguageNames() {
    static const std::vector<std::string> names = {"English", "French",  "Arabic", "Bulgarian", "Croatian",
                                                   "Dutch",   "German",  "Greek",  "Italian",   "Romanian",
                                                   "Russian", "Serbian", "Turkish"};
    return names;
}

LanguageService::LanguageService() {
    ReadLanguageNames();
    auto& store = platform::Preferences();
    if (store.HasKey(PlayPrefConstant::CurrentLanguage)) {
        // isFirstIn is still true here, so a stored 0 loads its texts although _currentLanguage
        // already starts as EN.
        SetCurrentLanguage(store.GetInt(PlayPrefConstant::CurrentLanguage));
        return;
    }
    if (store.HasKey(PlayPrefConstant::IsNewPlayer))
        SetCurrentLanguage(EN);  // started before the language was stored
    else
        SetCurrentLanguage(LanguageForDevice(DeviceInfo::PrimaryLanguage()));
    store.SetInt(PlayPrefConstant::CurrentLanguage, _currentLanguage);
}

void LanguageService::ReadLanguageNames() {
    LanguageNames.clear();
    auto text = platform::Resources().ReadText("Localization/LocalizationConfig");
    if (!text) text = platform::Resources().ReadText("LocalizationConfig");
    // The ordered JSON type keeps the members as the file lists them. A member's position is its
    // language number, and the plain type would sort the members by name.
    const auto config = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
    if (!config.is_object() || config.empty()) {
        platform::LogError("LocalizationConfig missing or not a JSON object; built-in language folders used");
        LanguageNames = DefaultLanguageNames();
        return;
    }
    for (const auto& [member, value] : config.items()) {
        if (value.is_string()) {
            LanguageNames.push_back(value.get<std::string>());
        } else {
            const std::size_t position = LanguageNames.size();
            platform::LogError(fmt::format("LocalizationConfig member {} is not a folder name", member));
            // A bad member still takes up a slot, so the languages after it keep their numbers. A
            // bad third member has position 2 and gets "Arabic"; past the built-in names the slot
            // stays empty.
            LanguageNames.push_back(position < DefaultLanguageNames().size() ? DefaultLanguageNames()[position] : "");
        }
    }
}

void LanguageService::SetCurrentLanguage(int value) {
    if (value == _currentLanguage && !isFirstIn) return;
    if (value < 0 || value >= kLanguageCount) {
        platform::LogError(fmt::format("Language {} does not exist; English used", value));
        // The check for an unchanged value is already behind us, so passing 13 while English is
        // current loads the English texts again and tells the listeners.
        value = EN;
    }
    isFirstIn = false;
    _currentLanguage = value;
    platform::Preferences().SetInt(PlayPrefConstant::CurrentLanguage, value);
    // A failed load does not undo the change: the new number stays set and stored, and listeners
    // are still told, with the tables as far as they were filled.
    try {
        LoadLanguageFiles();
    } catch (const std::exception& error) {
        platform::LogError(fmt::format("Loading the texts of {} failed: {}", CurrentFolderName(), error.what()));
    }
    ChangeLanguageEvent.Raise();
}

std::string LanguageService::CurrentFolderName() const {
    const auto index = static_cast<std::size_t>(_currentLanguage);
    // The config may list fewer folders than there are languages; a number past its end gives an
    // empty name instead of an access out of bounds.
    return index < LanguageNames.size() ? LanguageNames[index] : std::string();
}

bool LanguageService::ParseTextFile(std::string_view json, std::vector<std::pair<std::string, std::string>>& entries,
                                    std::string* problem) {
    const auto object = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!object.is_object()) {
        if (problem) *problem = "not a JSON object";
        return false;
    }
    // Names of members without text are appended to *problem, so the caller passes it in empty:
    // bad members "a" and "b" give "a, b". They do not make the file fail.
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            entries.emplace_back(key, value.get<std::string>());
        else if (problem)
            *problem += (problem->empty() ? "" : ", ") + key;
    }
    return true;
}

void LanguageService::LoadLanguageFiles() {
    // Everything is cleared before the files are looked for, so a language without files leaves
    // lookups on their fallbacks, not on the previous language's texts.
    LanguageKeyValue.clear();
    GetValueByFile.clear();
    Files.clear();
    const std::string folder = CurrentFolderName();
    const auto resources = platform::Resources().ReadAllTexts("Localization/Belote/" + folder + "/");
    if (resources.empty()) {
        platform::LogError("Localization Files Not Found : " + folder);
        return;
    }
    for (const auto& resource : resources) {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string problem;
        if (!ParseTextFile(resource.text, entries, &problem)) {
            platform::LogError(fmt::format("Localization file {}/{} skipped: {}", folder, resource.name, problem));
            continue;
        }
        if (!problem.empty())
            platform::LogError(
                fmt::format("Localization file {}/{}: members without text: {}", folder, resource.name, problem));
        Files.push_back(resource.name);
        auto& table = GetValueByFile[resource.name];
        for (auto& [key, text] : entries) {
            // The file's table takes a copy first, because the emplace below moves the text away.
            // Each file keeps its own text for a key, while the merged table keeps the first one
            // met: with "ok" in files A and then B, B's text is reached only through GetFromFile.
            table[key] = text;
            if (LanguageKeyValue.count(key))
                platform::LogWarning("Duplicate string : " + resource.name + " : " + key);
            else
                LanguageKeyValue.emplace(key, std::move(text));
        }
    }
}

// The pointer leads into LanguageKeyValue and holds only until the next language change clears
// that table, so callers copy or shape the text at once and never keep the pointer.
const std::string* LanguageService::Lookup(std::string_view key) const {
    const auto found = LanguageKeyValue.find(key);
    if (found != LanguageKeyValue.end()) return &found->second;
    platform::LogWarning(fmt::format("Localization Key Not Found {} : {} ", CurrentFolderName(), key));
    return nullptr;
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) {
    const std::string* text = Lookup(key);
    return text ? ArabicRevertUtil::Fix(*text) : std::string(fallback);
}

std::string LanguageService::GetWrittenStringByKey(std::string_view key, std::string_view fallback) {
    const std::string* text = Lookup(key);
    return text ? *text : std::string(fallback);
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback,
                                            const std::vector<std::string>& values) {
    const auto found = LanguageKeyValue.find(key);
    if (found == LanguageKeyValue.end()) {
        platform::LogWarning(fmt::format("Localization Key Not Found {} : {} ", CurrentFolderName(), key));
        return FillPlaceholders(fallback, values);
    }
    return ArabicRevertUtil::Fix(FillPlaceholders(found->second, values));
}

// Looks in the named file's table alone, not in the merged one, so a key that only another file
// holds gives the fallback. The two warnings tell a missing file from a missing key.
std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key, std::string_view fallback) {
    const auto file = GetValueByFile.find(groupId);
    if (file == GetValueByFile.end()) {
        platform::LogWarning(fmt::format("Localization File Not Found : {}", groupId));
        return std::string(fallback);
    }
    const auto found = file->second.find(key);
    if (found == file->second.end()) {
        platform::LogWarning(fmt::format("Localization Key Not Found : {}", key));
        return std::string(fallback);
    }
    return ArabicRevertUtil::Fix(found->second);
}

// The text is read again on each call and never cached, so it follows the language without being
// reloaded on a change. A missing text is logged and gives an empty string.
std::string LanguageService::ReadRuleText(const char* name) const {
    const std::string path = fmt::format("LanguageFile/{}/{}", CurrentFolderName(), name);
    if (auto text = platform::Resources().ReadText(path)) return ArabicRevertUtil::Fix(*text);
    platform::LogError("Rule text not found : " + path);
    return {};
}

std::string LanguageService::GetBasicRulesStr() const {
    return ReadRuleText("BasicRules");
}
std::string LanguageService::GetTerminologyStr() const {
    return ReadRuleText("Terminology");
}

bool LanguageService::isArabic(std::string_view text) const {
    // Under AR any text counts as Arabic, even plain digits; in the other languages the text
    // itself decides.
    return _currentLanguage == AR || ArabicRevertUtil::ContainsArabic(text);
}

}  // namespace shell
