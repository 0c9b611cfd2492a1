// Typed loads through the asset table: what is there comes back as asked, what is missing or broken
// comes back as nothing with a log line.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "shell/ui/AssetManager.h"
#include "tests/ui/UiFixture.h"

using platform::LogCapture;
using platform::LogLevel;
using ui::AssetManager;

namespace {

// The assets the tests ask for by name, such as Tip and Broken, come from the shared fixture.
class AssetLoads : public UiFixture {};

TEST_F(AssetLoads, NamedAndPathAssetsLoadAsTheKindAsked) {
    AssetManager& assets = AssetManager::GetInstance();
    // Set up before the first load, so the check at the end covers every load in this test.
    LogCapture log;
    const auto tip = assets.GetAssetByName<ui::TemplateAsset>("Tip");
    ASSERT_TRUE(tip);
    // The asset remembers the path its name led to, which a caller who knew just the name can read
    // here.
    EXPECT_EQ(tip->path, "UI/Tip");
    platform::Element* made = tip->Instantiate(platform::CurrentScene().UICanvasRoot());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Tip");

    const auto table = assets.GetAssetByPath<ui::JsonAsset>("Configurations/AssetPathConfiguration");
    ASSERT_TRUE(table);
    // The path is given without an extension, and the JSON comes back already parsed.
    EXPECT_TRUE(table->json.contains("AssetPathConfiguration"));

    const auto text = assets.GetAssetByName<ui::TextAsset>("SettingModule");
    ASSERT_TRUE(text);
    // The text kind hands over the raw file content, so a plain search works on it.
    EXPECT_NE(text->text.find("CloseBtn#"), std::string::npos);
    EXPECT_EQ(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 0);
}

TEST_F(AssetLoads, MissingOrBrokenAssetsAreNothingAndSaySo) {
    AssetManager& assets = AssetManager::GetInstance();
    // Valid JSON, but an array: it gets past the parser and has to be turned down as a template.
    // Written as UI/List.json and asked for as UI/List.
    Write("UI/List.json", R"(["not", "an", "element"])");
    struct Case {
        const char* what;
        // Reduces loads of different asset types to one yes or no, so that they fit in one table.
        std::function<bool()> load;  // true when something came back
    };
    const Case cases[] = {
        {"unknown name", [&] { return assets.GetAssetByName<ui::TemplateAsset>("Nowhere").has_value(); }},
        {"unknown name as text", [&] { return assets.GetAssetByName<ui::TextAsset>("").has_value(); }},
        {"missing file", [&] { return assets.GetAssetByPath<ui::TextAsset>("UI/Gone").has_value(); }},
        {"empty path", [&] { return assets.GetAssetByPath<ui::JsonAsset>("").has_value(); }},
        {"broken JSON", [&] { return assets.GetAssetByName<ui::JsonAsset>("Broken").has_value(); }},
        {"broken template", [&] { return assets.GetAssetByName<ui::TemplateAsset>("Broken").has_value(); }},
        {"not an element", [&] { return assets.GetAssetByPath<ui::TemplateAsset>("UI/List").has_value(); }},
    };
    for (const Case& row : cases) {
        // A capture per row, so that one row's message cannot stand in for another's. Warning or
        // error both count.
        LogCapture log;
        EXPECT_FALSE(row.load()) << row.what;
        EXPECT_GE(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 1) << row.what << ": no log line";
    }
}

}  // namespace
