/*
 * Upper-cases text one code point at a time, with Turkish i and Greek letters handled apart from
 * utf8proc's plain mapping. Greek letters are split into base and marks so that accents can be
 * dropped, and only then is the result composed again.
 */
#include "shell/localization/TextCase.h"

#include <cstdlib>
#include <vector>

#include <utf8proc.h>

#include "shell/localization/Utf8Text.h"

namespace shell {
namespace {

// The Greek and Coptic block and the Greek Extended block of Unicode.
bool IsGreek(std::int32_t c) { return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF); }

// Tonos, perispomeni, breathings and iota subscript go; the diaeresis stays (Ϊ, Ϋ).
bool IsDroppedGreekMark(std::int32_t c) {
    return c == 0x0301 || c == 0x0300 || c == 0x0342 || c == 0x0313 || c == 0x0314 || c == 0x0345;
}

std::string Compose(const std::vector<std::int32_t>& codePoints) {
    const std::string decomposed = EncodeUtf8(codePoints);
    utf8proc_uint8_t* composed = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(decomposed.c_str()));
    // A null result means utf8proc failed, and the decomposed text is used as it is. Otherwise the
    // buffer was allocated by utf8proc and has to be freed here.
    if (!composed) return decomposed;
    std::string text(reinterpret_cast<const char*>(composed));
    std::free(composed);
    return text;
}

}  // namespace

std::string ToUpperText(std::string_view text, int language) {
    std::vector<std::int32_t> upper;
    bool greekChanged = false;
    for (std::int32_t c : DecodeUtf8(text)) {
        // Only the dotted i needs a case of its own; the dotless one already maps to a plain I.
        if (language == TU && c == 'i') {
            upper.push_back(0x0130);
        } else if (IsGreek(c)) {
            std::int32_t parts[8];
            int boundClass = 0;
            // "ά" splits into alpha and U+0301, which is dropped, leaving "Α". "ϊ" splits into
            // iota and U+0308, which is kept, and Compose joins them into "Ϊ".
            const auto count = utf8proc_decompose_char(c, parts, 8, UTF8PROC_DECOMPOSE, &boundClass);
            // A negative count is an error and one above 8 means parts was too small; the letter
            // is then upper-cased whole.
            if (count <= 0 || count > 8) {
                upper.push_back(utf8proc_toupper(c));
                continue;
            }
            for (int i = 0; i < count; ++i) {
                if (IsDroppedGreekMark(parts[i])) {
                    greekChanged = true;
                    continue;
                }
                upper.push_back(utf8proc_toupper(parts[i]));
            }
            greekChanged = greekChanged || count > 1;
        } else {
            upper.push_back(utf8proc_toupper(c));
        }
    }
    return greekChanged ? Compose(upper) : EncodeUtf8(upper);
}

}  // namespace shell
