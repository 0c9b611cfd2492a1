/*
 * Fills the labels of one template with sample texts when the component awakes. Awake collects the
 * texts from the language service, the computer players' names and the level texts, and passes
 * them to Show, which finds the label by element name. A missing label is logged and skipped, so
 * the other samples still appear.
 */
#include "app/TextSampleScreen.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Text.h"
#include "progress/rank/LevelText.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/localization/TextKeys.h"

namespace app {
namespace {

// The first glossary entry: the term and its definition, the lines after the title.
std::string FirstEntry(const std::string& glossary) {
    // Collects the first three non-empty lines. With "Terms\n\nTrump\nThe chosen suit" the blank
    // line is skipped, since its end equals its start, and the result is "Trump\nThe chosen suit".
    // When no newline is left, end becomes the text's size and the loop stops.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < glossary.size() && lines.size() < 3;) {
        const std::size_t end = std::min(glossary.find('\n', start), glossary.size());
        if (end > start) lines.push_back(glossary.substr(start, end - start));
        start = end + 1;
    }
    // With fewer than three lines there is no title, term and definition to tell apart, so the
    // whole text is shown.
    return lines.size() < 3 ? glossary : lines[1] + "\n" + lines[2];
}

}  // namespace

void TextSampleScreen::Show(std::string_view element, std::string text) {
    platform::Element* e = GetElement().FindDescendant(element);
    auto* label = e ? e->GetComponent<platform::Text>() : nullptr;
    if (!label) {
        platform::LogError("Text sample without its \"" + std::string(element) + "\" label");
        return;
    }
    label->SetText(std::move(text));
}

void TextSampleScreen::Awake() {
    shell::LanguageService& texts = shell::LanguageService::GetInstance();
    const bool arabic = texts.CurrentLanguage() == shell::AR;
    // Rule texts read from the right edge in Arabic.
    if (platform::Element* paragraph = GetElement().FindDescendant("RuleParagraph#"))
        if (auto* label = paragraph->GetComponentInChildren<platform::Text>())
            label->SetAlignment(arabic ? platform::TextAlignment::UpperRight : platform::TextAlignment::UpperLeft);

    // Comes before the name lists are used below.
    shell::ComputerPlayerNames::ReadNameFiles();
    const auto& names = shell::ComputerPlayerNames::GetInstance();
    Show("Seat0Name#", texts.GetStringByKey(shell::TextKeys::You, "You"));
    // Seats 1 to 3 take the first male, the first female and the second male name. A list that is
    // too short gives an empty label, so front() is never called on an empty list.
    const std::string computers[] = {names.Male.empty() ? "" : names.Male.front(),
                                     names.Female.empty() ? "" : names.Female.front(),
                                     names.Male.size() < 2 ? "" : names.Male[1]};
    for (int seat = 1; seat <= 3; ++seat)
        Show("Seat" + std::to_string(seat) + "Name#", shell::DisplayText(computers[seat - 1]));

    Show("LevelBadge#", progress::LevelText(5));
    Show("LevelUp#", progress::LevelUpText(5, 6));
    Show("Trump20Points#",
         shell::ComposeForCurrentLanguage({"20 ", texts.GetStringByKey(shell::TextKeys::Points, "Not Found")}));
    // Zero goes with the Point key while 20 above goes with Points, so both forms can be looked
    // at.
    Show("Trump0Points#",
         shell::ComposeForCurrentLanguage({"0 ", texts.GetStringByKey(shell::TextKeys::Point, "Not Found")}));
    Show("Target#", texts.GetStringByKey(shell::TextKeys::TargetPoints, "{0} points", {"501"}));
    Show("Glossary#", FirstEntry(texts.GetTerminologyStr()));
}

}  // namespace app
