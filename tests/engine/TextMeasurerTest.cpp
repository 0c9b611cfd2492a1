/*
 * Checks text measurement through the built-in estimate, which needs no font. The first test calls
 * the estimator directly with a table of texts and wrap widths; the second asks a Text component
 * for its height at the width of its element.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/components/Text.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class TextMeasuring : public testing_support::FreshApp {};

TEST_F(TextMeasuring, EstimatesWrapWordsIntoLines) {
    struct Case {
        const char* text;
        float wrapWidth;
        int lines;
    };
    // At font size 20 a character is 11 units: "Belote" is 66, a space 11.
    const Case cases[] = {
        {"Belote", 0, 1},
        {"Belote Coinche", 0, 1},
        {"Belote Coinche", 100, 2},
        {"Belote Coinche", 200, 1},
        {"a\nb\nc", 0, 3},
        {"Belote Coinche Capot", 90, 3},
        {"", 100, 0},
    };
    EstimatingTextMeasurer measurer;
    for (const Case& c : cases) {
        // "Belote Coinche" is 14 characters, 154 units: it breaks at 100 and fits in 200. An empty
        // text has no line, so its height is 0.
        const Vec2 size = measurer.Measure(c.text, 20, false, c.wrapWidth);
        EXPECT_NEAR(size.y, c.lines * 20 * EstimatingTextMeasurer::LineHeight, 1e-3) << c.text << " in " << c.wrapWidth;
        if (c.wrapWidth > 0) {
            EXPECT_LE(size.x, std::max(c.wrapWidth, 66.0f)) << c.text;
        }
    }
}

TEST_F(TextMeasuring, ATextKnowsTheHeightItNeedsAtItsWidth) {
    auto root = Element::CreateRoot("Rule_1#");
    root->SetSizeDelta({400, 100});
    auto* text = root->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("Le valet d'atout est la carte la plus forte, suivi du neuf et de l'as.");
    // Taken before wrapping is turned off, since the same call then gives the height of one line;
    // more than twice that means at least three lines.
    const float wrapped = text->PreferredHeight();
    text->SetWrap(false);
    EXPECT_GT(wrapped, text->PreferredHeight() * 2);
    EXPECT_NEAR(text->PreferredHeight(), 30 * EstimatingTextMeasurer::LineHeight, 1e-3);
}

}  // namespace
