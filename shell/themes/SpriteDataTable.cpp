/*
 * Turns the text of a sprite table into a list and a lookup by name. Parse checks the root,
 * collects the usable entries in their stored order, and then has Init build the map that Find
 * searches. Init copies the sprites into the map, so a later change to the list stays unseen by
 * Find until Init runs again.
 */
#include "shell/themes/SpriteDataTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace themes {
namespace {

// A missing key or a value of another kind, such as 12.5 or "12", reads as 0, so a bad coordinate
// alone does not drop the entry.
int IntMember(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string TextMember(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void SpriteDataTable::Init(std::string_view tableName) {
    nameSpriteDir.clear();
    for (const NamedSprite& named : list) {
        if (!nameSpriteDir.emplace(named.name, named.sprite).second)
            platform::LogWarning(fmt::format("SpriteDataTable {}: duplicate sprite \"{}\", keeping the first", tableName,
                                             named.name));
    }
}

std::optional<SpriteDataTable> SpriteDataTable::Parse(std::string_view json, std::string_view tableName) {
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    // The order matters: contains comes before root["list"], because a const JSON object may not
    // be indexed by a key it lacks.
    if (root.is_discarded() || !root.is_object() || !root.contains("list") || !root["list"].is_array()) {
        platform::LogError(fmt::format("SpriteDataTable {}: not a sprite table (expected {{\"list\": [...]}})", tableName));
        return std::nullopt;
    }
    SpriteDataTable table;
    int index = 0;
    for (const nlohmann::json& entry : root["list"]) {
        NamedSprite named;
        // An entry that is not an object leaves the name empty and so ends in the skip branch
        // below.
        if (entry.is_object()) {
            named.name = TextMember(entry, "name");
            named.sprite.texture = TextMember(entry, "texture");
            named.sprite.rect = {IntMember(entry, "x"), IntMember(entry, "y"), IntMember(entry, "width"),
                                 IntMember(entry, "height")};
        }
        if (named.name.empty() || named.sprite.texture.empty()) {
            platform::LogError(
                fmt::format("SpriteDataTable {}: entry {} has no name or no texture, skipped", tableName, index));
        } else {
            table.list.push_back(std::move(named));
        }
        // Skipped entries count too, so the logged number is the zero-based position in the JSON
        // array, not in the list.
        ++index;
    }
    table.Init(tableName);
    return table;
}

// The pointer leads into the lookup itself and dangles once Init clears the map or the table is
// destroyed.
const platform::Sprite* SpriteDataTable::Find(const std::string& name) const {
    const auto it = nameSpriteDir.find(name);
    return it == nameSpriteDir.end() ? nullptr : &it->second;
}

}  // namespace themes
