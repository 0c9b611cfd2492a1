/*
 * Feeds small JSON texts to the sprite table parser and checks both the table it builds and the
 * log lines it leaves. Parse turns the "list" array into a list plus a name lookup, and Find
 * answers from that lookup. A text whose overall shape is wrong gives no table, while a bad entry
 * costs only itself.
 */
#include "shell/themes/SpriteDataTable.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/FreshApp.h"

namespace {

using platform::LogLevel;
using themes::SpriteDataTable;

class SpriteDataTableTest : public testing_support::FreshApp {};

TEST_F(SpriteDataTableTest, ReadsNamesTexturesAndRectangles) {
    const auto table = SpriteDataTable::Parse(
        R"({"list": [{"name": "s14", "texture": "Art/a.png", "x": 2, "y": 3, "width": 40, "height": 60},
                     {"name": "h7", "texture": "Art/b.png"}]})",
        "T");
    ASSERT_TRUE(table);
    ASSERT_NE(table->Find("s14"), nullptr);
    EXPECT_EQ(*table->Find("s14"), (platform::Sprite{"Art/a.png", {2, 3, 40, 60}}));
    // An entry without x, y, width and height stands for the whole picture.
    EXPECT_TRUE(table->Find("h7")->rect.Whole());
    EXPECT_EQ(table->Find("c9"), nullptr);
}

struct BadTable {
    const char* json;
    const char* expectedLogPart;
};

// The bad shapes are empty text, broken JSON, an array as root, an object without "list", and a
// "list" that is an object. Each case has its own capture, so the single error belongs to that
// text.
TEST_F(SpriteDataTableTest, TextThatIsNoTableIsRefusedWithItsName) {
    const BadTable cases[] = {
        {"", "SpriteTable/Broken"},
        {"{not json", "SpriteTable/Broken"},
        {R"([1, 2])", "SpriteTable/Broken"},
        {R"({"sprites": []})", "SpriteTable/Broken"},
        {R"({"list": {"name": "s14"}})", "SpriteTable/Broken"},
    };
    for (const BadTable& bad : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(SpriteDataTable::Parse(bad.json, "SpriteTable/Broken")) << bad.json;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, bad.expectedLogPart), 1) << bad.json;
    }
}

TEST_F(SpriteDataTableTest, EntriesWithoutNameOrTextureAreSkippedAndNamed) {
    platform::LogCapture log;
    const auto table = SpriteDataTable::Parse(
        R"({"list": [{"texture": "Art/a.png"}, {"name": "x"}, 7, {"name": 5, "texture": "t"},
                     {"name": "ok", "texture": "Art/ok.png"}]})",
        "T");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->list.size(), 1u);
    EXPECT_NE(table->Find("ok"), nullptr);
    // Entries 0 to 3 lack a name, lack a texture, are no object, and have a number as name. The
    // space after the index keeps entry 1 from matching entry 10.
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "T: entry " + std::to_string(entry) + " "), 1) << entry;
}

TEST_F(SpriteDataTableTest, RepeatedNameKeepsTheFirstSpriteAndWarns) {
    platform::LogCapture log;
    const auto table = SpriteDataTable::Parse(
        R"({"list": [{"name": "a", "texture": "first.png"}, {"name": "a", "texture": "second.png"}]})", "T");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Find("a")->texture, "first.png");
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "duplicate sprite \"a\""), 1);
}

// Pushing into list by hand leaves the lookup untouched, so Init must both drop names that list no
// longer has and add those it does.
TEST_F(SpriteDataTableTest, InitRebuildsTheLookupFromTheList) {
    SpriteDataTable table;
    table.nameSpriteDir["stale"] = {"old.png", {}};
    table.list.push_back({"fresh", {"new.png", {}}});
    table.Init();
    EXPECT_EQ(table.Find("stale"), nullptr);
    ASSERT_NE(table.Find("fresh"), nullptr);
    EXPECT_EQ(table.Find("fresh")->texture, "new.png");
}

}  // namespace
