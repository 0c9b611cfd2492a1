// belote_art: the build-time art tool. Every picture, sprite table and synthesised sound of the game's
// resources is made by one of its commands, called from tools/art/Art.cmake.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/art/ArtCommands.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the game's pictures, sprite tables and sounds"};
    app.require_subcommand(1);
    art::RegisterCommands(app);
    CLI11_PARSE(app, argc, argv);
    return art::CommandResult();
}
