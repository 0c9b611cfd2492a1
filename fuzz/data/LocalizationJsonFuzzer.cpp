// Any text file of a language parses or is refused, and every text it holds shapes, upper-cases,
// fills its placeholders and breaks into lines, shaped or not.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/text/TextLines.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextCase.h"
#include "shell/localization/TextComposition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static is initialized once per process, so only the first input switches the console log
    // off.
    static const bool quiet = (platform::SetConsoleLogging(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> entries;
    std::string problem;
    // The result is not checked: whatever entries come back go through the loop, and the raw text
    // is shaped and read as names either way.
    shell::LanguageService::ParseTextFile(text, entries, &problem);
    platform::SetLineShaper(
        [](std::string_view line) { return shell::ArabicRevertUtil::FixArabicParagraphLine(line); });
    // One unit per byte stands in for a font, so the limit of 40 below means 40 bytes, and a
    // two-byte letter counts as 2.
    const auto width = [](std::string_view piece) { return static_cast<float>(piece.size()); };
    for (const auto& [key, value] : entries) {
        (void)platform::LayoutTextLines(shell::ArabicRevertUtil::Fix(value), 40, width);
        (void)platform::LayoutTextLines(value, 40, width);
        (void)shell::FillPlaceholders(value, {"501", "2"});
        (void)shell::ToUpperText(value, shell::TU);
        (void)shell::ToUpperText(value, shell::GR);
    }
    (void)shell::ArabicRevertUtil::Fix(text);
    shell::ComputerPlayerNames names;
    // The same bytes also serve as a name file, so one corpus reaches both parsers.
    shell::ComputerPlayerNames::ApplyNameFile(text, names);
    return 0;
}
