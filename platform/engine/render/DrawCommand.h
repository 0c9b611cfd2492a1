#pragma once
// One thing to draw, in canvas units: the element's rectangle (in its own space) and the transform
// that places it on the canvas, the final colour (tint, button look and inherited fades), and what the
// backend needs to draw a picture or a text. Names, picture paths and texts are views of the element's
// own strings, so a frame copies none of them: a command is good until the tree next changes.
#include <cstdint>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/LayoutRect.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform2D.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"

namespace platform {

class Element;

// A sprite as a command sees it: the picture path and the part of it to show.
struct SpriteView {
    std::string_view texture;
    SpriteRect rect;
    bool Empty() const { return texture.empty(); }
};

struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Element* element = nullptr;  // identity only; never followed after the frame
    std::string_view elementName;
    Transform2D world;
    LayoutRect rect;
    Color color;
    // Clipping in canvas units (an axis-aligned viewport above), when hasClip.
    bool hasClip = false;
    LayoutRect clip;

    // Image: a sprite, or a raw texture with its uv rectangle; neither means a plain colour.
    SpriteView sprite;
    std::string_view rawTexture;
    LayoutRect uv{0, 0, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    SliceBorder slice;
    float sliceScale = 1;

    // Text, with the serial that changes whenever the text does (0: none), so a backend can find what it
    // made of it without reading the whole text.
    std::string_view text;
    std::uint64_t textSerial = 0;
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bold = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor;
};

}  // namespace platform
