// Any stored unlock text gives a list that keeps the free styles and writes back as three entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/screens/StyleUnlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const shell::UnlockList free{true, false, true};
    const shell::UnlockList list =
        shell::ReadUnlockList(std::string_view(reinterpret_cast<const char*>(data), size), free, "fuzz");
    if (!list[0] || !list[2]) std::abort();
    if (shell::UnlockListText(list).size() != 5) std::abort();
    return 0;
}
