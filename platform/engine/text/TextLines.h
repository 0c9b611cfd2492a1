#pragma once
// How a text is cut into the lines the screen shows. The renderer and every measurer share it, so a
// text measured headless breaks where the window breaks it.
//
// Texts mostly arrive in display order: localization has already shaped Arabic and put each of its
// lines in right-to-left display order. A line holding right-to-left script is therefore filled from
// its right end, where its reading starts, so the first line drawn holds the start of the first
// sentence and the lines of a wrapped Arabic paragraph stay in reading order. A left-to-right run
// inside it (a number, a Latin name) is kept whole, so it never comes apart in the wrong order.
//
// Arabic that reaches a label unshaped (still in its logical order) is broken into lines in that
// order, each line measured as it will be drawn, and then each line is shaped on its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Width of a piece of one line, drawn with the faces the text is drawn with.
using LineWidth = std::function<float(std::string_view)>;

struct TextLine {
    std::string text;  // display order, drawn left to right as it stands
    float width = 0;
};

// Lines break at line feeds and, when wrapWidth > 0, between words so that each line fits wrapWidth;
// a word (or a left-to-right run of a right-to-left line) wider than that stands on its own line.
std::vector<TextLine> LayoutTextLines(std::string_view text, float wrapWidth, const LineWidth& width);

// True when the line holds a right-to-left letter (Arabic, in its base or presentation forms).
bool HoldsRightToLeft(std::string_view line);
// True when the text holds joining Arabic letters in their base forms: logical text, not yet shaped.
bool HoldsUnshapedArabic(std::string_view text);

// Shapes one logical line for display. The app installs localization's shaper; without one,
// unshaped text is drawn as it stands.
using LineShaper = std::string (*)(std::string_view logicalLine);
void SetLineShaper(LineShaper shaper);

}  // namespace platform
