#pragma once
// UTF-8 to code points and back. Invalid bytes become U+FFFD, so text from resources never breaks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

std::vector<std::int32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<std::int32_t>& codePoints);

}  // namespace shell
