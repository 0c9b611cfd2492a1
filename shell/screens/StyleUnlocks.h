#pragma once
// The stored unlock lists of the style screen: one "1" or "0" per theme or card design, joined by ";"
// ("1;0;1"). Reading keeps every entry it can read; an entry it cannot read keeps its starting state,
// and the free entries stay available whatever the text says.
#include <array>
#include <string>
#include <string_view>

namespace shell {

inline constexpr std::size_t kStyleCount = 3;
using UnlockList = std::array<bool, kStyleCount>;

// The list from its stored text; `free` is the starting state, the entries that are never locked. An
// empty text gives the starting state; a damaged one is logged under keyName.
UnlockList ReadUnlockList(std::string_view text, const UnlockList& free, std::string_view keyName);

// "1" or "0" per entry, joined by ";", without a trailing separator.
std::string UnlockListText(const UnlockList& list);

}  // namespace shell
