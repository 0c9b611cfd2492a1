#pragma once
// How much room a text needs, in layout units, so screens can size what holds it (a rule page in its
// scroll area, a speech bubble). Backends with real fonts install their own; the stand-in estimates.
#include <string_view>

#include "platform/engine/Vec2.h"

namespace platform {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // wrapWidth 0: lines break only at line feeds.
    virtual Vec2 Measure(std::string_view utf8, float fontSize, bool bold, float wrapWidth) = 0;
};

// An estimate from average glyph widths, for headless runs: close enough for layouts to behave.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    Vec2 Measure(std::string_view utf8, float fontSize, bool bold, float wrapWidth) override;
    static constexpr float AverageAdvance = 0.55f;  // of the font size, per character
    static constexpr float LineHeight = 1.17f;      // of the font size
};

}  // namespace platform
