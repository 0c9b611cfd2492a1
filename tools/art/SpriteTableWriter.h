#pragma once
// Collects the sprites of one sprite table and writes it as the JSON the game's SpriteDataTable reads:
// {"list": [{"name": "s14", "texture": "Art/Cards/Normal/s14.png", "x": 0, "y": 0, "width": 240, "height": 336}]}
#include <string>
#include <vector>

#include "tools/art/Surface.h"

namespace art {

class SpriteTableWriter {
public:
    void Add(const std::string& name, const std::string& texture, PixelBox rect);
    // A whole picture: the rectangle is read from the PNG's header. False when the picture is missing.
    bool AddPicture(const std::string& name, const std::string& texture, const std::string& pngFile);
    bool Write(const std::string& path) const;

private:
    struct Entry {
        std::string name, texture;
        PixelBox rect;
    };
    std::vector<Entry> entries;
};

}  // namespace art
