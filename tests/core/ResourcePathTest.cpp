// Resource paths come from data files; none may read outside the resources folder.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/ResourceStore.h"
#include "tests/support/FreshApp.h"

// Writes one JSON text inside a resources folder and one beside it, then asks a store rooted at
// that folder for both. The file outside really exists, so an empty answer for it means a refusal
// and not a missing file. "UI/Title" finds Title.json, so callers may leave the extension off.
class ResourcePaths : public testing_support::FreshApp {};

TEST_F(ResourcePaths, EscapingPathsAreRefusedWithALogLine) {
    const auto root = platform::DataFolder() / "resources";
    std::filesystem::create_directories(root / "UI");
    std::ofstream(root / "UI" / "Title.json") << "{}";
    std::ofstream(platform::DataFolder() / "secret.json") << "outside";
    const platform::ResourceStore store(root);

    EXPECT_EQ(store.ReadText("UI/Title"), "{}");
    EXPECT_EQ(store.ReadText("UI/../UI/Title"), std::nullopt) << "no climbing, even back inside";
    const std::string escaping[] = {"../secret", "../secret.json", "UI/../../secret",
                                    (platform::DataFolder() / "secret.json").string(), "/etc/passwd"};
    for (const std::string& path : escaping) {
        // A fresh capture for each path, so the count of 1 belongs to this path alone.
        platform::LogCapture log;
        EXPECT_EQ(store.ReadText(path), std::nullopt) << path;
        EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, "leaves the resources folder"), 1) << path;
    }
    platform::LogCapture log;
    EXPECT_TRUE(store.ReadAllTexts("..").empty());
    EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, "leaves the resources folder"), 1);
}
