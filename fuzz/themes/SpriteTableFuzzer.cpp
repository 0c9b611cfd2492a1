// Any bytes as a sprite table: the loader either refuses them or gives a table whose lookup holds exactly
// the names of its list, each with a texture.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "shell/themes/SpriteDataTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::SetConsoleLogging(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = themes::SpriteDataTable::Parse(text, "SpriteTable/Fuzz");
    if (!table) return 0;
    for (const auto& named : table->list) {
        const platform::Sprite* found = table->Find(named.name);
        if (!found || found->texture.empty()) std::abort();
    }
    if (table->nameSpriteDir.size() > table->list.size()) std::abort();
    return 0;
}
