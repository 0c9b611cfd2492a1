// Templates written to hurt: every absurd value is refused or capped with a log line, so the elements
// made stay within what a frame can lay out and draw.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "tests/support/FreshApp.h"

using namespace platform;

// Feeds a template to the loader and checks both the element that results and the captured log.
// The root named Parent owns what is made, so the returned pointer is good while the fixture
// lives.
class HostileTemplate : public testing_support::FreshApp {
protected:
    // Turns the JSON into text first, so the loader's own parsing is part of the test.
    Element* Make(const nlohmann::json& json) {
        return TemplateLoader::InstantiateText(json.dump(), "UI/Hostile", *parent);
    }
    std::unique_ptr<Element> parent = Element::CreateRoot("Parent");
    LogCapture log;
};

TEST_F(HostileTemplate, HugeTextIsCutAtACharacterBoundary) {
    std::string text;
    while (text.size() < 2 * 1024 * 1024) text += "é中";  // 2 and 3 bytes: cuts fall inside characters
    Element* made = Make({{"name", "R"}, {"components", {{{"type", "Text"}, {"text", text}, {"fontSize", 1e6}}}}});
    ASSERT_TRUE(made);
    const Text* label = made->GetComponent<Text>();
    ASSERT_TRUE(label);
    EXPECT_LE(label->GetText().size(), 16u * 1024);
    // The text repeats 5 bytes, and 16384 = 3276 * 5 + 4 falls inside the three-byte character, so
    // the cut has to go back to 16382. A UTF-8 character has at most 4 bytes, so backing up costs
    // at most 3.
    EXPECT_GT(label->GetText().size(), 16u * 1024 - 4);
    EXPECT_EQ(text.compare(0, label->GetText().size(), label->GetText()), 0);
    // The first byte left out must begin a character: in UTF-8, continuation bytes have 10 as
    // their top two bits.
    const unsigned char after = static_cast<unsigned char>(text[label->GetText().size()]);
    EXPECT_NE(after & 0xC0, 0x80) << "the cut splits a character";
    // An oversized font is capped rather than refused, and the log line names both numbers.
    EXPECT_EQ(label->FontSize(), 512.f);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "only the first 16384 are kept"), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "\"fontSize\" 1000000 is outside 1..512; 512 is used"), 1);
}

TEST_F(HostileTemplate, TooManyChildrenAreSkippedOnce) {
    nlohmann::json children = nlohmann::json::array();
    // Each child brings a leaf of its own, so the template asks for 1 + 3000 * 2 = 6001 elements;
    // the limit has to count the whole tree, not one list.
    for (int i = 0; i < 3000; ++i) children.push_back({{"children", {{{"name", "leaf"}}}}});
    Element* made = Make({{"name", "R"}, {"children", children}});
    ASSERT_TRUE(made);
    int count = 0;
    // Held in a std::function so that the lambda can call itself by name.
    const std::function<void(const Element&)> walk = [&](const Element& e) {
        ++count;
        for (std::size_t i = 0; i < e.ChildCount(); ++i) walk(*e.Child(i));
    };
    walk(*made);
    EXPECT_EQ(count, 4000);
    // 2001 elements are dropped but reported once, so a huge template cannot flood the log.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "more than 4000 elements"), 1);
}

TEST_F(HostileTemplate, AbsurdNumbersAreRefusedOrCapped) {
    // Two treatments are mixed here: sizes, positions and sprite rectangles out of range are
    // refused as a whole, while emitter numbers are pulled to the nearest limit.
    Element* made = Make(nlohmann::json::parse(R"({
        "name": "R", "sizeDelta": [1e300, 5], "anchoredPosition": [3e9, 0],
        "components": [
          { "type": "Image", "sprite": { "texture": "UI/x", "rect": [1e30, 0, 4e9, 8] } },
          { "type": "ParticleEmitter", "size": [1e6, 2e6], "rate": 1e30, "burst": 1e8, "maxParticles": 1e9,
            "lifetime": [-5, 1e5], "playOnEnable": true } ] })"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->SizeDelta().x, 100.f) << "refused, the default kept";
    const ParticleSettings& s = made->GetComponent<ParticleEmitter>()->Settings();
    EXPECT_EQ(s.sizeMax, 1024.f);
    EXPECT_EQ(s.rate, 1000.f);
    EXPECT_EQ(s.maxParticles, 5000);
    EXPECT_EQ(s.burst, 5000);
    // A range is limited at both ends: -5 rises to 0 and 1e5 falls to 60.
    EXPECT_EQ(s.lifetimeMin, 0.f);
    EXPECT_EQ(s.lifetimeMax, 60.f);
    for (const char* refused : {"\"sizeDelta\" should be", "\"anchoredPosition\" should be", "\"rect\" should be"})
        EXPECT_EQ(log.CountContaining(LogLevel::Error, refused), 1) << refused;
    // A frame of it stays bounded and defined.
    GameClock clock;
    // Half a second at the capped rate of 1000 asks for 500 particles on top of a burst of 5000,
    // more than maxParticles allows.
    clock.Advance(0.5);
    Element::RunFrameUpdates(*parent, clock);
    DrawList list;
    // Nothing is asserted about the list; the point is that updating and building it finish with
    // these values.
    DrawListBuilder::BuildTree(*parent, list);
}
