#include "shell/localization/TextComposition.h"

#include <algorithm>

#include "shell/localization/LanguageService.h"

namespace shell {
namespace {

std::string Mirrored(std::string part) {
    const std::string right = "\u2192";
    const std::string left = "\u2190";
    for (std::size_t at = part.find(right); at != std::string::npos; at = part.find(right, at + left.size()))
        part.replace(at, right.size(), left);
    return part;
}

}  // namespace

std::string ComposeParts(const std::vector<std::string>& parts, bool arabic) {
    std::string text;
    if (!arabic) {
        for (const std::string& part : parts) text += part;
        return text;
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        std::string part = Mirrored(*it);
        // Blanks at the edges of a part move to the other edge with it.
        const auto first = part.find_first_not_of(' ');
        if (first != std::string::npos) {
            const auto last = part.find_last_not_of(' ');
            part = part.substr(last + 1) + part.substr(first, last - first + 1) + part.substr(0, first);
        }
        text += part;
    }
    return text;
}

std::string ComposeForCurrentLanguage(const std::vector<std::string>& parts) {
    return ComposeParts(parts, LanguageService::GetInstance().CurrentLanguage() == AR);
}

}  // namespace shell
