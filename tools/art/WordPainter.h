#pragma once
// Words drawn as pictures: one styled line of text (banner gold, plain white, engraved) rendered through
// librsvg, so Pango shapes it in the right script and direction, then trimmed to its ink.
#include <string>

#include "tools/art/Surface.h"

namespace art {

enum class WordStyle {
    Banner,    // big gold letters with a dark rim and a drop shadow: WIN, FINISHED, LEVEL UP
    Title,     // gold, smaller: dialog and rule-page titles
    Label,     // white with a dark rim: button words, level label
    Dark,      // dark ink on light panels
    Engraved,  // pale and translucent, as if printed into the table cloth
};

struct WordRequest {
    std::string text;
    WordStyle style = WordStyle::Banner;
    int fontSize = 120;
    bool arabic = false;  // right to left, Arabic face
    bool serif = false;
};

class WordPainter {
public:
    static Surface Paint(const WordRequest& request);
    // As Paint, with the letters made smaller when the word would be wider than maxWidth pixels, so a long
    // translation keeps the banner's place on the screen.
    static Surface PaintWithin(const WordRequest& request, int maxWidth);
    static std::string EscapeXml(const std::string& text);
    static std::string FontFamily(bool arabic, bool serif);
};

}  // namespace art
