#include "tools/art/SpriteTableWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace art {
namespace {

// Width and height from the IHDR chunk, without decoding the picture.
std::optional<std::pair<int, int>> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header)) return std::nullopt;
    auto be32 = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return std::make_pair(be32(16), be32(20));
}

}  // namespace

void SpriteTableWriter::Add(const std::string& name, const std::string& texture, PixelBox rect) {
    entries.push_back({name, texture, rect});
}

bool SpriteTableWriter::AddPicture(const std::string& name, const std::string& texture, const std::string& pngFile) {
    const auto size = PngSize(pngFile);
    if (!size) {
        std::cerr << "art: sprite \"" << name << "\" has no picture at " << pngFile << "\n";
        return false;
    }
    Add(name, texture, {0, 0, size->first, size->second});
    return true;
}

bool SpriteTableWriter::Write(const std::string& path) const {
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
