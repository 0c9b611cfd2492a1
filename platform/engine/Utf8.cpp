/*
 * Walks UTF-8 text to validate, count, cut and decode it. Counting and cutting look only at which
 * bytes are continuations, so they also give a result for malformed text, while validating and
 * decoding check each sequence against the length its lead byte announces.
 */
#include "platform/engine/Utf8.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII characters, so they cannot lead.
    if ((c & 0xE0) == 0xC0) return c >= 0xC2 ? 2 : 0;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return c <= 0xF4 ? 4 : 0;
    return 0;
}

}  // namespace

bool Utf8Valid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const int n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (n == 0 || i + n > text.size()) return false;
        for (int k = 1; k < n; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
        i += n;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

std::string Utf8Truncate(std::string_view text, std::size_t maxCharacters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // This is the first byte of the character beyond the limit, so the cut never splits a
        // sequence.
        if (count == maxCharacters) return std::string(text.substr(0, i));
        ++count;
    }
    return std::string(text);
}

std::string Utf8DropLast(std::string_view text) {
    if (text.empty()) return {};
    std::size_t i = text.size() - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
    return std::string(text.substr(0, i));
}

std::uint32_t Utf8Next(std::string_view text, std::size_t& i) {
    // The caller must keep i below text.size(); the byte is read unchecked.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int n = SequenceLength(lead);
    bool whole = n > 0 && i + n <= text.size();
    for (int k = 1; whole && k < n; ++k) whole = IsContinuation(static_cast<unsigned char>(text[i + k]));
    if (!whole) {
        ++i;
        return 0xFFFD;
    }
    // For n = 3 the mask 0x7F >> 3 = 0x0F keeps the lead's payload bits, and each further byte
    // adds six: E2 82 AC gives 0x20AC.
    std::uint32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    return cp;
}

}  // namespace platform
