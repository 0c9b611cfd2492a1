/*
 * Turns Arabic text from reading order into display order with the letters already joined. Shaped
 * decodes the text, returns it untouched if nothing calls for shaping, and otherwise works line by
 * line: vowel marks are dropped, digits converted, then ShapeLine hands the line to FriBidi.
 * Digits have to change before shaping, while the line is still in reading order and a placeholder
 * can be recognised.
 */
#include "shell/localization/ArabicRevertUtil.h"

#include <fribidi.h>
#include <utf8proc.h>

#include <vector>

#include "platform/core/Log.h"
#include "shell/localization/Utf8Text.h"

namespace shell {
namespace {

bool InArabicScript(std::int32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Digits and punctuation in the Arabic blocks are not letters, so a text holding only those does
// not trigger shaping in Fix.
bool IsArabicLetter(std::int32_t c) {
    if (!InArabicScript(c)) return false;
    const utf8proc_category_t category = utf8proc_category(c);
    return category == UTF8PROC_CATEGORY_LO || category == UTF8PROC_CATEGORY_LM;
}

bool IsVowelMark(std::int32_t c) {
    return InArabicScript(c) && utf8proc_category(c) == UTF8PROC_CATEGORY_MN;
}

// Digits become Arabic-Indic, except inside a placeholder ("{0}"), which a caller may still fill.
void ToArabicIndicDigits(std::vector<FriBidiChar>& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '{') {
            std::size_t end = i + 1;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            // At least one digit and a closing brace are required: "{12}" is skipped whole, while
            // "{12" has its digits converted.
            if (end > i + 1 && end < line.size() && line[end] == '}') {
                i = end;
                continue;
            }
        }
        if (line[i] >= '0' && line[i] <= '9') line[i] = 0x0660 + (line[i] - '0');
    }
}

// One line in logical order to display order, shaped. False when the library gives up.
bool ShapeLine(std::vector<FriBidiChar>& line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());
    fribidi_get_bidi_types(line.data(), length, types.data());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    // Fixed rather than detected, so a line that opens with a Latin word is still laid out from
    // the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        return false;
    // Joining looks at neighbours in reading order, so the letter forms are chosen before the line
    // is reordered.
    fribidi_get_joining_types(line.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), line.data());
    return fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(), line.data(),
                                nullptr) != 0;
}

}  // namespace

bool ArabicRevertUtil::IsArabicCharacter(std::int32_t codePoint) {
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_LM || category == UTF8PROC_CATEGORY_LO;
}

bool ArabicRevertUtil::ContainsArabic(std::string_view text) {
    for (std::int32_t c : DecodeUtf8(text))
        if (IsArabicCharacter(c)) return true;
    return false;
}

std::string ArabicRevertUtil::Fix(std::string_view text) {
    return Shaped(text, false);
}

std::string ArabicRevertUtil::FixArabicParagraphLine(std::string_view line) {
    return Shaped(line, true);
}

std::string ArabicRevertUtil::Shaped(std::string_view text, bool rightToLeft) {
    const std::vector<std::int32_t> input = DecodeUtf8(text);
    bool hasArabic = rightToLeft;
    for (std::int32_t c : input) hasArabic = hasArabic || IsArabicLetter(c);
    if (!hasArabic) return std::string(text);

    std::vector<std::int32_t> output;
    output.reserve(input.size());
    std::vector<FriBidiChar> line;
    auto flushLine = [&] {
        // Judged per line, so a purely Latin line in a mixed text keeps its order and digits.
        bool lineHasArabic = rightToLeft;
        for (FriBidiChar c : line) lineHasArabic = lineHasArabic || IsArabicLetter(static_cast<std::int32_t>(c));
        if (lineHasArabic) {
            ToArabicIndicDigits(line);
            if (!ShapeLine(line)) platform::LogWarning("Arabic shaping failed; text shown unshaped");
        }
        // Shaping keeps the line's length: when two letters merge into one, the spare slot holds a
        // fill character, which is dropped here.
        for (FriBidiChar c : line)
            if (!lineHasArabic || c != FRIBIDI_CHAR_FILL)
                output.push_back(static_cast<std::int32_t>(c));  // ligature slots
        line.clear();
    };
    for (std::int32_t c : input) {
        // Each line is reordered alone; taken as one run, the words of the first line would land
        // at the end.
        if (c == '\n') {
            flushLine();
            output.push_back(c);
        } else if (!IsVowelMark(c)) {
            line.push_back(static_cast<FriBidiChar>(c));
        }
    }
    // The last line has no newline after it to flush it.
    flushLine();
    return EncodeUtf8(output);
}

}  // namespace shell
