#pragma once
// The few UTF-8 operations the input field and the text layout need (counting, cutting and deleting
// whole characters, reading code points).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

bool Utf8Valid(std::string_view text);
std::size_t Utf8Length(std::string_view text);
// The first maxCharacters characters.
std::string Utf8Truncate(std::string_view text, std::size_t maxCharacters);
// Without its last character.
std::string Utf8DropLast(std::string_view text);
// The code point at i, moving i past it; a broken sequence reads as U+FFFD and moves one byte.
std::uint32_t Utf8Next(std::string_view text, std::size_t& i);

}  // namespace platform
