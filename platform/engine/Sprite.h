#pragma once
// A picture as the element tree refers to it: a picture file under the resources (path relative to the
// resource root) and the part of it to show. An empty rectangle means the whole picture.
#include <string>

namespace platform {

struct SpriteRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Whole() const { return width <= 0 || height <= 0; }
    bool operator==(const SpriteRect&) const = default;
};

struct Sprite {
    std::string texture;  // e.g. "Art/Cards/Normal/s14.png"
    SpriteRect rect;
    bool Empty() const { return texture.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
