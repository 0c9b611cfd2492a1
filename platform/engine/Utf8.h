#pragma once
// The few UTF-8 operations the input field needs (counting, cutting and deleting whole characters).
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

bool Utf8Valid(std::string_view text);
std::size_t Utf8Length(std::string_view text);
// The first maxCharacters characters.
std::string Utf8Truncate(std::string_view text, std::size_t maxCharacters);
// Without its last character.
std::string Utf8DropLast(std::string_view text);

}  // namespace platform
