/*
 * Tests the layer table twice over: first with hand-picked pairs of file and included path given
 * straight to layers::IncludeProblem, then with the include directives read from the source tree.
 * The tree check walks the production folders, takes directives out of the text line by line, and
 * reports a violation with its file and line. Nothing is preprocessed, so a directive in an
 * inactive #if branch counts too. Paths reach the table relative to the repository root and with
 * forward slashes, which its prefix comparison depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/layers/LayerTable.h"

namespace {

namespace fs = std::filesystem;

// The build must define this macro, and the sources must be present where the test runs, because
// they are read at run time.
const fs::path SourceRoot = BELOTE_SOURCE_DIR;

struct Include {
    std::string file;  // from the repository root
    int line;
    std::string path;
    bool quoted;
};

// The comparison is exact and case-sensitive, so a file with another extension is not scanned
// until that extension is added here.
bool IsSourceFile(const fs::path& path) {
    static const std::vector<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
    return std::find(extensions.begin(), extensions.end(), path.extension().string()) != extensions.end();
}

// The slash after the folder name is required: "platform/core/Log.h" matches "platform", while
// "platformx/Log.h" and plain "platform" do not.
bool IsProjectPath(const std::string& path) {
    for (std::string_view folder : layers::ProductionFolders())
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/')
            return true;
    return false;
}

std::vector<Include> ProductionIncludes() {
    // Group 1 is the opening delimiter and group 2 the path. The anchor at the line start keeps
    // out directives behind "//", and an include through a macro does not match.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (std::string_view folder : layers::ProductionFolders()) {
        const fs::path top = SourceRoot / folder;
        // Iterating over a folder that does not exist would throw, so it is skipped; the size
        // check in the tree test notices a wrong root.
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                // The match points into text, which the next getline overwrites, so its groups are
                // copied out as strings.
                std::smatch match;
                if (std::regex_search(text, match, directive))
                    found.push_back({fs::relative(entry.path(), SourceRoot).generic_string(), line, match[2].str(),
                                     match[1].str() == "\""});
            }
        }
    }
    return found;
}

TEST(IncludeLayersTest, TheTableSortsIncludesAsTheLayersSay) {
    struct Case {
        const char* file;
        const char* included;
        bool allowed;
    };
    // These files need not exist, since only the path text is compared.
    // "shell/settings/GameConst.cpp" falls under both "shell" and "shell/settings"; the longer row
    // wins, and as that row does not list "rules", including GameController.h is refused.
    const Case cases[] = {
        {"rules/GameController.cpp", "rules/Card.h", true},
        {"rules/GameController.cpp", "platform/core/Log.h", true},
        {"rules/GameController.cpp", "platform/engine/Element.h", false},
        {"rules/GameController.cpp", "shell/settings/GameConst.h", false},
        {"rules/GameController.cpp", "players/decisions/SuitKnowledge.h", false},
        {"rules/GameController.cpp", "platform/core/AppContext.h", false},
        {"rules/PlayerController.cpp", "platform/core/PreferenceStore.h", false},
        {"players/decisions/CoincheBiddingAi.cpp", "platform/core/AppContext.h", false},
        {"players/decisions/CoincheBiddingAi.cpp", "platform/core/RandomSource.h", true},
        {"flow/round/GameDriver.cpp", "platform/core/PreferenceStore.h", true},
        {"players/decisions/CardPlayAi.cpp", "rules/Card.h", true},
        {"players/decisions/CardPlayAi.cpp", "platform/time/GameClock.h", false},
        {"players/HandLayout.cpp", "platform/engine/Element.h", true},
        {"flow/round/RoundDriver.cpp", "players/decisions/CardPlayAi.h", true},
        {"flow/round/RoundDriver.cpp", "platform/core/RandomSource.h", true},
        {"flow/round/RoundDriver.cpp", "platform/engine/Element.h", false},
        {"flow/round/RoundDriver.cpp", "flow/fsm/StateMachine.h", false},
        {"flow/round/RoundDriver.cpp", "players/HandLayout.h", false},
        {"flow/GameStateMachine.cpp", "flow/round/RoundDriver.h", true},
        {"platform/core/Log.cpp", "platform/engine/Element.h", false},
        {"platform/engine/Element.cpp", "platform/sdl/SdlBackend.h", false},
        {"platform/headless/HeadlessBackend.cpp", "platform/sdl/SdlBackend.h", false},
        {"shell/settings/GameConst.cpp", "shell/ui/ActionManager.h", true},
        {"shell/settings/GameConst.cpp", "rules/GameController.h", false},
        {"shell/settings/GameConst.cpp", "shell/screens/HallModule.h", false},
        {"services/analytics/LogManager.cpp", "progress/stats/PlayerStatsInfo.h", false},
        {"progress/stats/StatsRecorder.cpp", "rules/GameController.h", true},
        {"progress/stats/StatsRecorder.cpp", "shell/screens/HallModule.h", false},
        {"shell/screens/HallModule.cpp", "progress/stats/PlayerStatsInfo.h", true},
        {"shell/screens/HallModule.cpp", "app/App.h", false},
        {"app/App.cpp", "shell/screens/HallModule.h", true},
        {"app/App.cpp", "tests/support/FreshApp.h", false},
        {"tools/art/ArtMain.cpp", "platform/core/Log.h", false},
        {"platform/coreutils/X.cpp", "platform/core/Log.h", false},  // in no row: a new folder joins the table
    };
    for (const Case& c : cases) {
        const auto problem = layers::IncludeProblem(c.file, c.included);
        EXPECT_EQ(!problem.has_value(), c.allowed) << c.file << " -> " << c.included << ": " << problem.value_or("");
    }
}

TEST(IncludeLayersTest, EveryProductionIncludeKeepsToTheLayers) {
    const std::vector<Include> includes = ProductionIncludes();
    // With a wrong root the list would be empty and the loop below would pass without checking
    // anything.
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << SourceRoot;
    for (const Include& include : includes) {
        const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
        // A quoted "Card.h" beside its includer would compile, but the table could not place it.
        // The later checks need a root-relative path, hence the continue.
        if (include.quoted && !IsProjectPath(include.path)) {
            ADD_FAILURE() << where << "\"" << include.path << "\" is not a path from the repository root";
            continue;
        }
        if (!IsProjectPath(include.path)) continue;  // the standard library and third-party headers
        // Existence is tested separately because the table would accept a misspelt header name in
        // an allowed folder.
        if (!fs::exists(SourceRoot / include.path))
            ADD_FAILURE() << where << include.path << " does not exist";
        else if (const auto problem = layers::IncludeProblem(include.file, include.path))
            ADD_FAILURE() << where << *problem;
    }
}

}  // namespace
