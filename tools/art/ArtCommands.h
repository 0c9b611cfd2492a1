#pragma once
// The subcommands of belote_art; each one writes its outputs and reports failure through CommandResult().
#include <CLI/CLI.hpp>

namespace art {

void RegisterCommands(CLI::App& app);
int CommandResult();

}  // namespace art
