#pragma once
// A UTF-8 label laid out inside the element's rectangle. Sizes are in layout units; the backend
// renders at the pixel size the window needs so text stays crisp at any scale.
#include <cstdint>
#include <string>

#include "platform/engine/Vec2.h"
#include "platform/engine/components/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What happens to text taller than the rectangle: drawn beyond it, cut at it, or made smaller until it
// fits (long translations).
enum class TextOverflow { Overflow, Truncate, Shrink };

class Text : public Graphic {
public:
    // A shrinking label never goes below this size (pixels on screen, units on the reference canvas).
    static constexpr int SmallestShrinkSize = 10;

    Text() { SetBuiltin(BuiltinKind::Text); }
    std::string_view KindName() const override { return "Text"; }

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // Changes whenever the text does and is never reused, so renderers can key what they made of a text
    // on it instead of on the text itself.
    std::uint64_t TextSerial() const { return serial; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size > 1 ? size : 1; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment a) { alignment = a; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool w) { wrap = w; }
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow o) { overflow = o; }
    bool Bold() const { return bold; }
    void SetBold(bool b) { bold = b; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float spacing) { lineSpacing = spacing; }
    // An outline around the glyphs, in layout units (0: none).
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width) { outlineWidth = width < 0 ? 0 : width; }
    const Color& OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const Color& c) { outlineColor = c; }

    // The room the text needs at its font size: wrapped to the element's width when it wraps.
    Vec2 PreferredSize() const;
    float PreferredHeight() const { return PreferredSize().y; }

private:
    std::string text;
    std::uint64_t serial = 0;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bold = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
};

}  // namespace platform
