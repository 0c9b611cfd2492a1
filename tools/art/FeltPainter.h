#pragma once
// Table cloth backgrounds drawn by code: woven felt grain over soft mottling, a warm pool of light in
// the middle of the table and a vignette towards the edges. The same seed always gives the same cloth.
#include <cstdint>

#include "tools/art/Surface.h"

namespace art {

struct FeltStyle {
    uint32_t colour = 0x1f6b3a;  // 0xRRGGBB at the centre of the table, before lighting
    uint32_t seed = 1;
    int width = 1920;
    int height = 1080;
};

class FeltPainter {
public:
    static Surface Paint(const FeltStyle& style);
};

}  // namespace art
