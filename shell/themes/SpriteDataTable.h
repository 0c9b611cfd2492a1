#pragma once
// One sprite table as stored under "SpriteTable/<name>": a list of named sprites and, rebuilt from it by
// Init(), the lookup by name.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Sprite.h"

namespace themes {

struct NamedSprite {
    std::string name;
    platform::Sprite sprite;
};

class SpriteDataTable {
public:
    std::vector<NamedSprite> list;
    std::unordered_map<std::string, platform::Sprite> nameSpriteDir;

    // Clears the lookup, then adds every sprite of the list under its own name. A repeated name keeps the
    // first sprite and logs a warning naming the table.
    void Init(std::string_view tableName = "");

    // Reads a table's JSON ({"list": [{"name", "texture", "x", "y", "width", "height"}]}). Entries without a
    // name or texture are skipped with a log line naming the table and the entry; text that is not such a
    // table gives nullopt and an error line. The result is already Init()-ed.
    static std::optional<SpriteDataTable> Parse(std::string_view json, std::string_view tableName);

    const platform::Sprite* Find(const std::string& name) const;
};

}  // namespace themes
