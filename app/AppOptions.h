#pragma once
// The command line of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/GameMode.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;  // window: until closed; headless: one frame
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> resources;
    std::optional<std::string> language;                   // stands in for the device's language
    std::optional<std::filesystem::path> gallery;          // render the art set to PNG sheets and exit
    bool textSample = false;                               // the text sample scene instead of the title
    bool analyticsFile = true;                             // write the analytics events to the data folder
    std::optional<long long> simulate;                     // deals by four computer seats, then exit
    std::optional<long long> games;                        // whole games by four computer seats, then exit
    std::optional<long long> autoplay;                     // deals at the table, the human's seat by the computer
    platform::GameMode mode = platform::GameMode::Belote;  // of --simulate, --games and --autoplay
    std::optional<std::filesystem::path> trace;            // every deal as a JSON line, appended
    std::optional<std::string> openScreen;                 // a screen opened over the hall once it is up
    std::optional<std::string> ads;                        // "off" or "simulated"; else the configured service
};

// Reads the arguments. Answers an exit code when the run ends here (--help, --version, a bad
// argument), nothing when the game should start.
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options);

// "1280x720" into its two numbers; false for anything else (or sizes out of 64..16384).
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace app
