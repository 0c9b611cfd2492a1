#pragma once
// The sixteen player portraits, drawn as SVG from a small description each (skin, hair, clothes,
// accessories), so every face is distinct but all share one friendly illustrated style.
// Avatars 0 to 8 are men, 9 to 15 women.
#include <string>

namespace art {

class AvatarPainter {
public:
    static constexpr int kCount = 16;
    // The portrait's SVG document, 256 x 256; an index outside 0..15 gives an empty text.
    static std::string Svg(int index);
};

}  // namespace art
