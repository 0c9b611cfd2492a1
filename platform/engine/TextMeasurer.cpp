/*
 * Estimates a text's size by giving each character the same width and wrapping words greedily,
 * without any font.
 */
#include "platform/engine/TextMeasurer.h"

#include <algorithm>

#include "platform/engine/Utf8.h"

namespace platform {

Vec2 EstimatingTextMeasurer::Measure(std::string_view text, float fontSize, bool bold, float wrapWidth) {
    if (text.empty()) return {};
    const float advance = fontSize * AverageAdvance * (bold ? 1.06f : 1.0f);
    float widest = 0;
    int lines = 0;
    // Greedy word wrap, as the renderer does it.
    std::size_t start = 0;
    // The <= lets a trailing line feed count: "a\n" makes a second pass with an empty paragraph
    // and gives two lines.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        float lineWidth = 0;
        ++lines;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string_view::npos) space = paragraph.size();
            const float word = static_cast<float>(Utf8Length(paragraph.substr(at, space - at))) * advance;
            const float gap = lineWidth > 0 ? advance : 0;
            // With an advance of 10 and a wrap width of 100, words of six and four characters need
            // 60 + 10 + 40 = 110, so the second starts a new line. A word too wide for an empty
            // line stays whole.
            if (wrapWidth > 0 && lineWidth > 0 && lineWidth + gap + word > wrapWidth) {
                widest = std::max(widest, lineWidth);
                ++lines;
                lineWidth = word;
            } else {
                lineWidth += gap + word;
            }
            at = space + 1;
        }
        widest = std::max(widest, lineWidth);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return {widest, lines * fontSize * LineHeight};
}

}  // namespace platform
