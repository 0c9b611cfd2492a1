/*
 * Converts between UTF-8 bytes and code points with utf8proc, one character per pass in each
 * direction.
 */
#include "shell/localization/Utf8Text.h"

#include <utf8proc.h>

namespace shell {

std::vector<std::int32_t> DecodeUtf8(std::string_view text) {
    std::vector<std::int32_t> codePoints;
    codePoints.reserve(text.size());
    auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &codePoint);
        // An invalid sequence returns an error, so one byte is skipped. The loop still ends and
        // picks up at the next good byte: A, 0xFF, B gives A, U+FFFD, B.
        if (used <= 0) {
            codePoint = 0xFFFD;
            used = 1;
        }
        codePoints.push_back(codePoint);
        bytes += used;
        left -= used;
    }
    return codePoints;
}

std::string EncodeUtf8(const std::vector<std::int32_t>& codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (std::int32_t codePoint : codePoints) {
        utf8proc_uint8_t buffer[4];
        // Four bytes is the longest UTF-8 form; a value above 0x10FFFF returns length 0 and adds
        // nothing.
        const utf8proc_ssize_t length = utf8proc_encode_char(codePoint, buffer);
        text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
    return text;
}

}  // namespace shell
