/*
 * Collects named rectangles within textures and writes them as one JSON object holding a "list"
 * array. Entries stay in memory, in the order added, until Write puts them on disk.
 */
#include "tools/art/SpriteTableWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace art {

void SpriteTableWriter::Add(const std::string& name, const std::string& texture, PixelBox rect) {
    entries.push_back({name, texture, rect});
}

bool SpriteTableWriter::AddPicture(const std::string& name, const std::string& texture, const std::string& pngFile) {
    // The size is read from pngFile on disk, whereas texture is just the path stored in the table,
    // so the picture must exist before this call.
    const auto size = PictureSize(pngFile);
    if (!size) {
        std::cerr << "art: sprite \"" << name << "\" has no picture at " << pngFile << "\n";
        return false;
    }
    Add(name, texture, {0, 0, size->first, size->second});
    return true;
}

bool SpriteTableWriter::Write(const std::string& path) const {
    // Starting from array() makes a table without entries give an empty list instead of null;
    // ordered_json keeps the keys in the order written here.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : entries) {
        list.push_back({{"name", entry.name},
                        {"texture", entry.texture},
                        {"x", entry.rect.x},
                        {"y", entry.rect.y},
                        {"width", entry.rect.width},
                        {"height", entry.rect.height}});
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << nlohmann::ordered_json{{"list", list}}.dump(1) << "\n";
    if (!out) {
        std::cerr << "art: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace art
