/*
 * Checks the shipped resources against the table of assets and the registered screens, with no
 * window. The fixture starts a headless app and registers the screen modules, since both tests
 * compare that registry with the asset table. The first test works on names alone: registered
 * modules against table names, then template files on disk against table paths. The second
 * instantiates the template of each table entry under the UI canvas and, where a module has the
 * same name, checks the widgets that module declares.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/ScreenModules.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/WidgetBinding.h"
#include "tests/support/HeadlessApp.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

// Every template folder of the resources; a template there is loaded by name or not at all.
const char* const TemplateFolders[] = {"UI", "Prefabs"};

// Each record starts on its own indented line, so the result can be streamed straight into a
// failure message; an empty log gives an empty string.
std::string Lines(const LogCapture& log) {
    std::string text;
    for (const platform::LogRecord& record : log.Records()) text += "\n  " + record.message;
    return text;
}

class ShippedTemplates : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        app::RegisterScreenModules();  // the same screens and component kinds as the game
    }
};

TEST_F(ShippedTemplates, TheAssetTableNamesEveryModuleAndEveryTemplateShipped) {
    // Opened before the table is asked for, so that an error logged during that call is counted.
    LogCapture log;
    const auto& paths = ui::AssetManager::GetInstance().AssetPaths();
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0) << Lines(log);
    ASSERT_FALSE(paths.empty());

    const auto& modules = ui::UIManager::GetInstance().RegisteredModuleTypes();
    ASSERT_FALSE(modules.empty());
    for (const auto& [name, declared] : modules) EXPECT_EQ(paths.count(name), 1u) << name << " has no asset entry";

    std::set<std::string> named;
    // The files below are looked up by path, not by name, and two names may share one path.
    for (const auto& [name, path] : paths) named.insert(path);
    const fs::path root = platform::Resources().Root();
    for (const char* folder : TemplateFolders) {
        // A missing folder is skipped because the directory iterator would throw on it.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Brought to the form the table uses: a file UI/Sub/Name.json under the root becomes
            // "UI/Sub/Name", with forward slashes on any system.
            const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
            EXPECT_EQ(named.count(path), 1u) << path << " ships without an entry in the asset table";
        }
    }
}

TEST_F(ShippedTemplates, EveryAssetLoadsCleanlyWithEveryWidgetItsScreenDeclares) {
    const auto& modules = ui::UIManager::GetInstance().RegisteredModuleTypes();
    for (const auto& [name, path] : ui::AssetManager::GetInstance().AssetPaths()) {
        SCOPED_TRACE(name + " at " + path);
        // A new capture for each asset, so one template's messages are not counted against the
        // next.
        LogCapture log;
        platform::Element* made =
            platform::TemplateLoader::GetInstance().Instantiate(path, platform::CurrentScene().UICanvasRoot());
        ASSERT_NE(made, nullptr) << Lines(log);
        EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Warning), 0) << Lines(log);
        // An entry without a module of the same name is only loaded; there is no widget list to
        // hold it to.
        if (auto declared = modules.find(name); declared != modules.end()) {
            std::string problems;
            for (const std::string& problem : ui::CheckDeclaredWidgets(*made, declared->second))
                problems += "\n  " + problem;
            EXPECT_TRUE(problems.empty()) << problems;
        }
        // Removed before the next round, so that templates do not pile up under the canvas.
        made->Destroy();
    }
}

}  // namespace
