#pragma once
// Which folders a production folder may include, as DESIGN.md's layer table has it. A file belongs to
// the row of the longest folder its path starts with; it may include its own row's folder and the
// folders its row lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct LayerRule {
    std::string_view folder;
    std::vector<std::string_view> mayUse;
};

const std::vector<LayerRule>& LayerTable();

// platform/core headers the rules and the decisions never include, though the folder is theirs to use.
const std::vector<std::string_view>& UnreachedByPureRules();

// The top-level folders that hold the game's own code; the rest (tests, bench, fuzz) may include anything.
const std::vector<std::string_view>& ProductionFolders();

// The row a file of the tree belongs to; none for a path no row covers.
const LayerRule* RuleFor(std::string_view file);

// Why `file` may not include `included` (both paths from the repository root), or nothing when it may.
std::optional<std::string> IncludeProblem(std::string_view file, std::string_view included);

}  // namespace layers
