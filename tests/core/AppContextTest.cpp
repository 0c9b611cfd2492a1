/*
 * Checks what the application context owns: singletons, preferences and the resource root. These
 * are reached through the current context, so Reset ends them and the next access starts anew. The
 * resource test lays out files on disk, points the context at them and reads them back through
 * Resources().
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Singleton.h"
#include "tests/support/FreshApp.h"

namespace {

struct Counter : platform::Singleton<Counter> {
    Counter() { ++alive; }
    ~Counter() { --alive; }
    int value = 0;
    static inline int alive = 0;
};

}  // namespace

class AppContextTest : public testing_support::FreshApp {};

TEST_F(AppContextTest, SingletonIsMadeOnceAndEndsWithTheContext) {
    Counter::GetInstance().value = 5;
    EXPECT_EQ(&Counter::GetInstance(), &Counter::GetInstance());
    EXPECT_EQ(Counter::alive, 1);
    platform::Preferences().SetInt("k", 1);

    platform::AppContext::Reset();
    // Read before GetInstance() is called again, since that call makes a new Counter and raises
    // alive back to 1.
    EXPECT_EQ(Counter::alive, 0);
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::GetInstance().value, 0) << "a fresh context starts from defaults";
    EXPECT_FALSE(platform::Preferences().HasKey("k"));
}

TEST_F(AppContextTest, ResourcesAreFoundWithOrWithoutExtension) {
    const auto root = platform::DataFolder() / "res";
    std::filesystem::create_directories(root / "Localization/Belote/English");
    std::ofstream(root / "LocalizationConfig.json") << "{}";
    std::ofstream(root / "Localization/Belote/English/b.json") << "{\"B\":1}";
    // Written after b.json, so creation order is b, a while the order expected below is a, b.
    std::ofstream(root / "Localization/Belote/English/a.json") << "{\"A\":1}";
    std::ofstream(root / "Localization/Belote/English/skip.png") << "png";
    platform::AppContext::Current().SetResourceRoot(root);

    EXPECT_EQ(platform::Resources().ReadText("LocalizationConfig"), "{}");
    EXPECT_EQ(platform::Resources().ReadText("LocalizationConfig.json"), "{}");
    EXPECT_FALSE(platform::Resources().ReadText("Missing"));
    const auto texts = platform::Resources().ReadAllTexts("Localization/Belote/English/");
    // Three files are there but skip.png is left out. A wrong count stops the test here, before
    // texts[0] and texts[1] are read.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].name, "a");
    EXPECT_EQ(texts[1].name, "b");
    EXPECT_TRUE(platform::Resources().ReadAllTexts("Localization/Belote/Nowhere/").empty());
}
