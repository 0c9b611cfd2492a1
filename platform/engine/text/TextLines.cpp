/*
 * Breaks a text into measured lines no wider than a given width where its words allow it.
 * LayoutTextLines splits at line feeds and hands each paragraph to BreakParagraph, which picks one
 * of three ways. Unshaped Arabic is broken from its start and shaped line by line, if a shaper is
 * set; other text without right-to-left letters is filled from the left; the rest is taken from
 * its right end. Widths come from the caller's callback, so it must measure with the font used for
 * drawing. The shaper is shared by all calls and has to be set before the layout that needs it.
 */
#include "platform/engine/text/TextLines.h"

#include <cstdint>

#include "platform/engine/Utf8.h"

namespace platform {
namespace {

// While this is null, unshaped Arabic goes through the right-to-left branch and comes out as it
// went in.
LineShaper lineShaper = nullptr;

// The two ranges cut out of the first block are Arabic digits, which are written left to right; a
// word made only of them counts as left-to-right.
bool IsRightToLeft(std::uint32_t c) {
    return (c >= 0x0590 && c <= 0x08FF && !(c >= 0x0660 && c <= 0x0669) && !(c >= 0x06F0 && c <= 0x06F9)) ||
           (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Empty parts are kept: "a  b" gives "a", "" and "b", so joining restores both spaces, and an
// empty text gives one empty part. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Takes the units from first up to but not including last.
std::string Joined(const std::vector<std::string_view>& units, std::size_t first, std::size_t last) {
    std::string line;
    for (std::size_t k = first; k < last; ++k) {
        if (k > first) line += ' ';
        line.append(units[k]);
    }
    return line;
}

// Words of a right-to-left line, with each left-to-right run (consecutive words without a
// right-to-left letter) as one unit.
std::vector<std::string_view> RightToLeftUnits(std::string_view paragraph) {
    std::vector<std::string_view> units;
    bool lastWasLeftToRight = false;
    std::size_t unitStart = 0;
    std::size_t at = 0;
    for (std::string_view word : Split(paragraph, ' ')) {
        // An empty word, from a doubled space, counts as neither direction and so ends a run.
        const bool leftToRight = !word.empty() && !HoldsRightToLeft(word);
        if (leftToRight && lastWasLeftToRight) {
            // Widens the last unit to the end of this word. With a two-byte right-to-left word
            // before "ab cd", unitStart is 3 and at is 6 for "cd", so the unit becomes the 5 bytes
            // "ab cd" and its words cannot be put on separate lines.
            units.back() = paragraph.substr(unitStart, at + word.size() - unitStart);
        } else {
            units.push_back(word);
            unitStart = at;
        }
        lastWasLeftToRight = leftToRight;
        // One more than the word, for the space that Split removed.
        at += word.size() + 1;
    }
    return units;
}

// Logical order: lines are taken from the start of the text, each measured as it is drawn, shaped.
void BreakLogicalParagraph(std::string_view paragraph, float wrapWidth, const LineWidth& width,
                           std::vector<TextLine>& out) {
    std::string whole = lineShaper(paragraph);
    const float wholeWidth = width(whole);
    if (wrapWidth <= 0 || wholeWidth <= wrapWidth) {
        out.push_back({std::move(whole), wholeWidth});
        return;
    }
    const auto words = Split(paragraph, ' ');
    for (std::size_t first = 0; first < words.size();) {
        // The first word is taken without a test, so one wider than wrapWidth gets a line of its
        // own and the loop still moves on.
        std::size_t last = first + 1;
        std::string line = lineShaper(Joined(words, first, last));
        float lineWidth = width(line);
        while (last < words.size()) {
            // Shaped afresh from the logical words, because letter forms depend on their
            // neighbours and shaping can change the width.
            std::string longer = lineShaper(Joined(words, first, last + 1));
            const float longerWidth = width(longer);
            if (longerWidth > wrapWidth) break;
            line = std::move(longer);
            lineWidth = longerWidth;
            ++last;
        }
        out.push_back({std::move(line), lineWidth});
        first = last;
    }
}

void BreakParagraph(std::string_view paragraph, float wrapWidth, const LineWidth& width, std::vector<TextLine>& out) {
    // Has to come before the other branches: they copy the words unchanged and would leave the
    // letters unshaped.
    if (lineShaper && HoldsUnshapedArabic(paragraph)) {
        BreakLogicalParagraph(paragraph, wrapWidth, width, out);
        return;
    }
    const float whole = width(paragraph);
    if (wrapWidth <= 0 || whole <= wrapWidth) {
        out.push_back({std::string(paragraph), whole});
        return;
    }
    if (!HoldsRightToLeft(paragraph)) {
        const auto words = Split(paragraph, ' ');
        for (std::size_t first = 0; first < words.size();) {
            std::size_t last = first + 1;
            std::string line = Joined(words, first, last);
            float lineWidth = width(line);
            // Adds words while the line still fits. With one unit of width per character and a
            // wrapWidth of 5, "aa bb cc" gives "aa bb" and then "cc".
            while (last < words.size()) {
                std::string longer = Joined(words, first, last + 1);
                const float longerWidth = width(longer);
                if (longerWidth > wrapWidth) break;
                line = std::move(longer);
                lineWidth = longerWidth;
                ++last;
            }
            out.push_back({std::move(line), lineWidth});
            first = last;
        }
        return;
    }
    // Right to left: the reading starts at the right end, so lines are taken from there.
    const auto units = RightToLeftUnits(paragraph);
    // Fills lines from the last unit backwards while the units keep their order within a line. If
    // two of A B C fit, the first line is "B C" and the second "A".
    for (std::size_t end = units.size(); end > 0;) {
        std::size_t begin = end - 1;
        std::string line = Joined(units, begin, end);
        float lineWidth = width(line);
        while (begin > 0) {
            std::string longer = Joined(units, begin - 1, end);
            const float longerWidth = width(longer);
            if (longerWidth > wrapWidth) break;
            line = std::move(longer);
            lineWidth = longerWidth;
            --begin;
        }
        out.push_back({std::move(line), lineWidth});
        end = begin;
    }
}

}  // namespace

bool HoldsRightToLeft(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (IsRightToLeft(Utf8Next(s, i))) return true;
    return false;
}

bool HoldsUnshapedArabic(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Hamza and the tatweel do not join, so they stay in these forms once shaped too.
        const std::uint32_t c = Utf8Next(s, i);
        // Shaped letters have other code points, in the presentation forms, so text that is
        // already shaped gives false and is not shaped twice.
        if ((c >= 0x0622 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A)) return true;
    }
    return false;
}

// Affects later layouts only; nullptr turns shaping off again.
void SetLineShaper(LineShaper shaper) {
    lineShaper = shaper;
}

std::vector<TextLine> LayoutTextLines(std::string_view text, float wrapWidth, const LineWidth& width) {
    std::vector<TextLine> lines;
    // Without this Split would give one empty part and so one empty line. Blank lines inside a
    // text are kept: "a\n" gives two lines, the second empty.
    if (text.empty()) return lines;
    for (std::string_view paragraph : Split(text, '\n')) BreakParagraph(paragraph, wrapWidth, width, lines);
    return lines;
}

}  // namespace platform
