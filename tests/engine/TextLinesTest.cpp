// Line breaking shared by the renderer and the measurers, with a width of one unit per character.
#include <gtest/gtest.h>

#include "platform/engine/Utf8.h"
#include "platform/engine/text/TextLines.h"

using platform::LayoutTextLines;

namespace {

std::vector<std::string> Lines(std::string_view text, float wrap) {
    std::vector<std::string> out;
    for (const auto& line :
         LayoutTextLines(text, wrap, [](std::string_view s) { return static_cast<float>(platform::Utf8Length(s)); }))
        out.push_back(line.text);
    return out;
}

TEST(TextLines, BreakInReadingOrder) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    // Arabic letters stand for a shaped right-to-left line in display order: "ج ب ا" reads ا, ب, ج.
    const Case cases[] = {
        {"one two three four", 9, {"one two", "three", "four"}},
        {"one two\nthree", 0, {"one two", "three"}},
        {"one two\n\nthree", 100, {"one two", "", "three"}},
        {"a unbreakable b", 5, {"a", "unbreakable", "b"}},
        // Right to left: the first line holds the right end, where the reading starts.
        {"\u062C\u062C \u0628\u0628 \u0627\u0627", 5, {"\u0628\u0628 \u0627\u0627", "\u062C\u062C"}},
        {"\u062C \u0628 \u0627", 3, {"\u0628 \u0627", "\u062C"}},
        // A left-to-right run inside it (a Latin name, a number) stays whole on its line.
        {"\u062C Jean Paul \u0627", 11, {"Jean Paul \u0627", "\u062C"}},
        {"\u062C Jean Paul \u0627", 3, {"\u0627", "Jean Paul", "\u062C"}},
        {"\u0663\u0662\u0661 \u0627\u0627", 3, {"\u0627\u0627", "\u0663\u0662\u0661"}},
        // Each line feed starts its own paragraph, each filled from its own right end.
        {"\u0628 \u0627\n\u062F \u062C", 1, {"\u0627", "\u0628", "\u062C", "\u062F"}},
    };
    for (const Case& row : cases) EXPECT_EQ(Lines(row.text, row.wrap), row.lines) << row.text << " at " << row.wrap;
}

// Unshaped Arabic (logical order) is broken from its start, then each line is shaped on its own; the
// stand-in shaper puts the words in display order, as the real one does for plain Arabic words.
TEST(TextLines, UnshapedArabicBreaksInLogicalOrderThenShapesEachLine) {
    // The same words in display order, as a shaped text would bring them.
    const auto fromDisplayOrder = Lines("\u062C\u062C \u0628\u0628 \u0627\u0627", 5);
    platform::SetLineShaper([](std::string_view line) {
        std::string shaped;
        std::size_t end = line.size();
        for (std::size_t space = line.rfind(' '); space != std::string_view::npos; space = line.rfind(' ', end - 1)) {
            shaped += std::string(line.substr(space + 1, end - space - 1)) + " ";
            end = space;
            if (space == 0) break;
        }
        return shaped + std::string(line.substr(0, end));
    });
    const char* logical = "\u0627\u0627 \u0628\u0628 \u062C\u062C";  // reads alef-alef, beh-beh, jeem-jeem
    EXPECT_EQ(Lines(logical, 5), (std::vector<std::string>{"\u0628\u0628 \u0627\u0627", "\u062C\u062C"}));
    EXPECT_EQ(Lines(logical, 0), (std::vector<std::string>{"\u062C\u062C \u0628\u0628 \u0627\u0627"}));
    EXPECT_EQ(fromDisplayOrder, Lines(logical, 5));
    platform::SetLineShaper(nullptr);
    EXPECT_EQ(Lines(logical, 0), (std::vector<std::string>{logical}));  // no shaper: as it stands
}

TEST(Utf8, CodePointsAreReadWholeAndBrokenBytesOneByOne) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> points;
    };
    const Case cases[] = {
        {"a\u00E9\u0628\U0001F0A1", {'a', 0xE9, 0x0628, 0x1F0A1}},
        {"\xFF"
         "z",
         {0xFFFD, 'z'}},
        {"\xD8", {0xFFFD}},                    // cut short
        {"\xE2\x82x", {0xFFFD, 0xFFFD, 'x'}},  // a lead without its continuation
    };
    for (const Case& row : cases) {
        std::vector<std::uint32_t> read;
        for (std::size_t i = 0; i < row.text.size();) read.push_back(platform::Utf8Next(row.text, i));
        EXPECT_EQ(read, row.points) << row.text;
    }
}

TEST(TextLines, RightToLeftIsToldByItsLetters) {
    EXPECT_TRUE(platform::HoldsRightToLeft("\uFEE3 5"));  // presentation form
    EXPECT_TRUE(platform::HoldsRightToLeft("x \u0645"));  // base letter
    EXPECT_FALSE(platform::HoldsRightToLeft("\u0665\u0660 points"));
    EXPECT_FALSE(platform::HoldsRightToLeft("Belote \u2192 \u00E9"));
    EXPECT_TRUE(platform::HoldsUnshapedArabic("x \u0645"));
    EXPECT_FALSE(platform::HoldsUnshapedArabic("\uFEE3 \u0621\u0640"));  // shaped, with hamza and tatweel
}

}  // namespace
