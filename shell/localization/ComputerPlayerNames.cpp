/*
 * Fills the shared name lists from the JSON files of the current language. ReadNameFiles gets the
 * folder name from the language service and hands each file to ApplyNameFile, which replaces a
 * whole list at a time rather than adding to it.
 */
#include "shell/localization/ComputerPlayerNames.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/localization/LanguageService.h"

namespace shell {

ComputerPlayerNames& ComputerPlayerNames::GetInstance() {
    return platform::Singleton<ComputerPlayerNames>::GetInstance();
}

bool ComputerPlayerNames::ApplyNameFile(const std::string& json, ComputerPlayerNames& names) {
    // The false argument turns parse exceptions off: broken JSON comes back as a discarded value,
    // which the object check then rejects.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) return false;
    for (const auto& [member, value] : object.items()) {
        if (member != "Male" && member != "Female") continue;
        if (!value.is_array()) continue;
        std::vector<std::string> list;
        // Entries that are empty or not text are dropped; an array with nothing left still
        // replaces the list, with an empty one.
        for (const auto& name : value)
            if (name.is_string() && !name.get<std::string>().empty()) list.push_back(name.get<std::string>());
        (member == "Male" ? names.Male : names.Female) = std::move(list);
    }
    return true;
}

void ComputerPlayerNames::ReadNameFiles() {
    const std::string language = LanguageService::GetInstance().CurrentFolderName();
    const auto files = platform::Resources().ReadAllTexts("Localization/Name/" + language);
    if (files.empty()) {
        platform::LogError("Name Files Not Found : " + language);
        return;
    }
    ComputerPlayerNames& names = GetInstance();
    for (const auto& file : files)
        if (!ApplyNameFile(file.text, names))
            platform::LogError(fmt::format("Name file {}/{} is not a JSON object; skipped", language, file.name));
}

}  // namespace shell
