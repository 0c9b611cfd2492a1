#pragma once
// One thing to draw, in canvas units: the element's rectangle (in its own space) and the transform
// that places it on the canvas, the final colour (tint, button look and inherited fades), and what the
// backend needs to draw a picture or a text.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/LayoutRect.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform2D.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"

namespace platform {

class Element;

struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Element* element = nullptr;  // identity only; never followed after the frame
    std::string elementName;
    Transform2D world;
    LayoutRect rect;
    Color color;
    // Clipping in canvas units (an axis-aligned viewport above), when hasClip.
    bool hasClip = false;
    LayoutRect clip;

    // Image: a sprite, or a raw texture with its uv rectangle; neither means a plain colour.
    Sprite sprite;
    std::string rawTexture;
    LayoutRect uv{0, 0, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    SliceBorder slice;
    float sliceScale = 1;

    // Text
    std::string text;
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
