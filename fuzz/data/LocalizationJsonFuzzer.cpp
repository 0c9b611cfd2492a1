// Any text file of a language parses or is refused, and every text it holds shapes and upper-cases.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> entries;
    std::string problem;
    shell::LanguageService::ParseTextFile(text, entries, &problem);
    for (const auto& [key, value] : entries) {
        (void)shell::ArabicRevertUtil::Fix(value);
        (void)shell::ToUpperText(value, shell::TU);
        (void)shell::ToUpperText(value, shell::GR);
    }
    (void)shell::ArabicRevertUtil::Fix(text);
    shell::ComputerPlayerNames names;
    shell::ComputerPlayerNames::ApplyNameFile(text, names);
    return 0;
}
