#include "tests/layers/LayerTable.h"

#include <fmt/format.h>

namespace layers {
namespace {

bool Under(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

}  // namespace

const std::vector<LayerRule>& LayerTable() {
    // clang-format off
    static const std::vector<LayerRule> table = {
        // folder               may include, besides itself
        {"platform/core",       {}},
        {"platform/time",       {"platform/core"}},
        {"platform/engine",     {"platform/time", "platform/core"}},
        {"platform/headless",   {"platform/engine", "platform/time", "platform/core"}},
        {"platform/sdl",        {"platform/engine", "platform/time", "platform/core"}},
        {"platform/ads",        {"platform/engine", "platform/time", "platform/core"}},
        {"rules",               {"platform/core"}},
        {"players/decisions",   {"rules", "platform/core"}},
        {"flow/round",          {"rules", "players/decisions", "platform/core"}},
        // The framework part of shell/ is one level: its folders use each other and the engine layer.
        {"shell/ui",            {"shell/settings", "shell/localization", "shell/themes", "platform"}},
        {"shell/settings",      {"shell/ui", "shell/localization", "shell/themes", "platform"}},
        {"shell/localization",  {"shell/ui", "shell/settings", "shell/themes", "platform"}},
        {"shell/themes",        {"shell/ui", "shell/settings", "shell/localization", "platform"}},
        {"services",            {"shell/ui", "shell/settings", "shell/localization", "shell/themes", "platform"}},
        // The screens of flow/ work with the hand layout and hints of players/, and those with them.
        {"flow",                {"players", "services", "rules",
                                 "shell/ui", "shell/settings", "shell/localization", "shell/themes", "platform"}},
        {"players",             {"flow", "services", "rules",
                                 "shell/ui", "shell/settings", "shell/localization", "shell/themes", "platform"}},
        {"progress",            {"flow", "players", "services", "rules",
                                 "shell/ui", "shell/settings", "shell/localization", "shell/themes", "platform"}},
        // Everything of shell/ outside the framework folders is a screen.
        {"shell",               {"progress", "flow", "players", "services", "rules", "platform"}},
        {"app",                 {"shell", "progress", "flow", "players", "services", "rules", "platform"}},
        // The art tool runs at build time and stands alone.
        {"tools/art",           {}},
    };
    // clang-format on
    return table;
}

const std::vector<std::string_view>& UnreachedByPureRules() {
    // The rules and the decisions take what they use as arguments: the app context, the preference
    // store and files are the callers' business.
    static const std::vector<std::string_view> headers = {
        "platform/core/AppContext.h", "platform/core/PreferenceStore.h", "platform/core/SqlitePreferenceStore.h",
        "platform/core/ResourceStore.h", "platform/core/AtomicFile.h"};
    return headers;
}

const std::vector<std::string_view>& ProductionFolders() {
    static const std::vector<std::string_view> folders = {"platform", "rules",    "players", "flow", "shell",
                                                          "services", "progress", "app",     "tools"};
    return folders;
}

const LayerRule* RuleFor(std::string_view file) {
    const LayerRule* best = nullptr;
    for (const LayerRule& rule : LayerTable())
        if (Under(file, rule.folder) && (!best || rule.folder.size() > best->folder.size())) best = &rule;
    return best;
}

std::optional<std::string> IncludeProblem(std::string_view file, std::string_view included) {
    const LayerRule* rule = RuleFor(file);
    if (!rule) return fmt::format("{} is in no row of the layer table", file);
    const bool pure = rule->folder == "rules" || rule->folder == "players/decisions";
    if (pure) {
        for (std::string_view header : UnreachedByPureRules())
            if (included == header)
                return fmt::format("{} ({}) may not reach {}: hand it what it uses", file, rule->folder, included);
    }
    if (Under(included, rule->folder)) return std::nullopt;
    for (std::string_view folder : rule->mayUse)
        if (Under(included, folder)) return std::nullopt;
    const LayerRule* target = RuleFor(included);
    return fmt::format("{} ({}) may not include {} ({})", file, rule->folder, included,
                       target ? target->folder : std::string_view("no layer"));
}

}  // namespace layers
