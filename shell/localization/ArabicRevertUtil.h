#pragma once
// Arabic text for a left-to-right renderer: contextual letter forms, right-to-left runs in display
// order, vowel marks dropped and Arabic-Indic digits. Text without Arabic letters comes back as is.
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

class ArabicRevertUtil {
public:
    // Any character whose general category is Lm or Lo (so Chinese counts too).
    static bool ContainsArabic(std::string_view text);
    static bool IsArabicCharacter(std::int32_t codePoint);

    // The shaping step every text passes through on its way to the screen: looked-up texts, rule
    // texts, names and compositions. A placeholder ("{0}") keeps its digits; fill it before shaping.
    static std::string Fix(std::string_view text);
    // One line cut from an Arabic paragraph: shaped right to left even when it holds no Arabic letter
    // of its own ("8، 7." ending a sentence), as it reads within the paragraph.
    static std::string FixArabicParagraphLine(std::string_view line);

private:
    static std::string Shaped(std::string_view text, bool rightToLeft);
};

}  // namespace shell
