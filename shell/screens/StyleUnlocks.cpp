/*
 * Converts unlock flags to and from text. Reading starts from the free entries, overwrites those
 * that parse, and finally turns the free ones on again.
 */
#include "shell/screens/StyleUnlocks.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "platform/core/Log.h"

namespace shell {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits at ";" and keeps empty pieces: "1;0;" gives three, the last one empty. The pieces are
// views into text and must not outlive it.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

// With only the first entry free, "0;1;x" is read as 0, 1 and the starting 0, logged as damaged,
// and returned as 1, 1, 0.
UnlockList ReadUnlockList(std::string_view text, const UnlockList& free, std::string_view keyName) {
    UnlockList list = free;
    if (text.empty()) return list;
    const std::vector<std::string_view> parts = Parts(text);
    // Too many entries count as damage as well, though the first three are still used.
    bool damaged = parts.size() != kStyleCount;
    for (std::size_t i = 0; i < kStyleCount && i < parts.size(); ++i) {
        const std::string_view part = Trimmed(parts[i]);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end test rejects trailing characters such as "1x", which from_chars alone would
        // accept as 1.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            damaged = true;  // this entry keeps its starting state
            continue;
        }
        // Any number other than 1 means locked, without being reported as damage.
        list[i] = value == 1;
    }
    if (damaged)
        platform::LogWarning(fmt::format("Unlock list {} is damaged (\"{}\"); kept what could be read", keyName, text));
    for (std::size_t i = 0; i < kStyleCount; ++i) list[i] = list[i] || free[i];
    return list;
}

std::string UnlockListText(const UnlockList& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ';';
        text += list[i] ? '1' : '0';
    }
    return text;
}

}  // namespace shell
