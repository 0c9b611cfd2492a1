/*
 * Joins text parts into one line and fills numbered placeholders. ComposeForCurrentLanguage
 * chooses the direction and ComposeParts does the joining. FillPlaceholders only substitutes and
 * leaves shaping to its caller, as LanguageService does by calling Fix on the filled text.
 */
#include "shell/localization/TextComposition.h"

#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/LanguageService.h"

namespace shell {
namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never replaced again; from
    // must not be empty, as an empty one matches everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ArabicIndicDigits(std::string text) {
    static const char* const digits[] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                         "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
    std::string out;
    // An Arabic-Indic digit takes two bytes in UTF-8, so twice the size is enough even for digits
    // alone.
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c >= '0' && c <= '9')
            out += digits[c - '0'];
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string ComposeParts(const std::vector<std::string>& parts, bool arabic) {
    std::string text;
    if (!arabic) {
        for (const std::string& part : parts) text += part;
        return text;
    }
    // In Arabic the last part comes first: "Score " and "12" give the converted digits followed by
    // " Score", so the blank still stands between them.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        std::string part = ArabicIndicDigits(Replaced(*it, "\u2192", "\u2190"));
        // Blanks at the edges of a part move to the other edge with it.
        const auto first = part.find_first_not_of(' ');
        // A part that is empty or all blanks has no edge to move and is added as it is.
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

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t end = i + 1;
            std::size_t index = 0;
            // At most three digits are read, which keeps the index from overflowing; "{1234}" then
            // finds no brace in place and stays as written.
            while (end < format.size() && format[end] >= '0' && format[end] <= '9' && end - i < 4)
                index = index * 10 + static_cast<std::size_t>(format[end++] - '0');
            // Anything that is not a filled placeholder is copied literally, such as "{}" or "{5}"
            // with two values.
            if (end > i + 1 && end < format.size() && format[end] == '}' && index < values.size()) {
                text += values[index];
                // Going on from the closing brace means an inserted value is not scanned: a value
                // "{1}" appears as it is.
                i = end;
                continue;
            }
        }
        text += format[i];
    }
    return text;
}

// Applies the same shaping that GetStringByKey and GetFromFile have already given the texts they
// find.
std::string DisplayText(std::string_view raw) {
    return ArabicRevertUtil::Fix(raw);
}

}  // namespace shell
