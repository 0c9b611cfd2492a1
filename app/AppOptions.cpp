#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/engine/AppVersion.h"

namespace app {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [wEnd, wError] = std::from_chars(begin, begin + x, w);
    auto [hEnd, hError] = std::from_chars(begin + x + 1, end, h);
    if (wError != std::errc() || hError != std::errc() || wEnd != begin + x || hEnd != end) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options) {
    CLI::App cli{"Belote & Coinche: one player against three computer players"};
    cli.set_version_flag("--version", "belote " + platform::AppVersionName());

    std::string window = "1280x720";
    std::string dataDir, screenshot, resources, language, gallery;
    bool noAnalyticsFile = false;
    long long frames = 0;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless, "Run without a window (tests, simulated games)");
    auto* framesOption =
        cli.add_option("--frames", frames, "Frames to run, then exit")->check(CLI::Range(1LL, 1'000'000'000LL));
    cli.add_option("--window", window, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--screenshot", screenshot, "After the frames, save a picture of the screen (PNG or JPEG)");
    auto* dataOption = cli.add_option("--data-dir", dataDir, "Folder for the game's files and preferences");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    auto* resourcesOption = cli.add_option("--resources", resources, "Folder of the game's resources");
    auto* languageOption =
        cli.add_option("--lang", language, "Language code to use as the device's (fr, de, ar, el, ...)");
    cli.add_option("--gallery", gallery, "Render every sprite table to PNG sheets next to FILE, then exit");
    cli.add_flag("--no-analytics-file", noAnalyticsFile, "Do not write the analytics events to the data folder");
    long long simulate = 0, games = 0;
    std::string mode = "belote", trace;
    auto* simulateOption = cli.add_option("--simulate", simulate, "Play N deals with four computer players, then exit")
                               ->check(CLI::Range(1LL, 1'000'000'000LL));
    auto* gamesOption = cli.add_option("--games", games, "Play N whole games with four computer players, then exit")
                            ->check(CLI::Range(1LL, 1'000'000'000LL))
                            ->excludes(simulateOption);
    long long autoplay = 0;
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "Play N deals at the table, the human's seat answered by the computer's rules through "
                       "taps and drags; headless it runs at full speed and prints a summary")
            ->check(CLI::Range(1LL, 100'000'000LL))
            ->excludes(simulateOption)
            ->excludes(gamesOption);
    cli.add_option("--mode", mode, "Game of --simulate, --games and --autoplay")
        ->check(CLI::IsMember({"belote", "coinche"}))
        ->capture_default_str();
    cli.add_option("--trace", trace, "Append every deal to FILE as one JSON line");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!ParseWindowSize(window, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "--window: expected WIDTHxHEIGHT such as 1280x720, got \"%s\"\n", window.c_str());
        return 2;
    }
    if (*framesOption) options.frames = frames;
    if (*dataOption) options.dataDir = dataDir;
    if (*seedOption) options.seed = seed;
    if (*resourcesOption) options.resources = resources;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (*languageOption) options.language = language;
    if (!gallery.empty()) options.gallery = gallery;
    options.analyticsFile = !noAnalyticsFile;
    if (*simulateOption) options.simulate = simulate;
    if (*gamesOption) options.games = games;
    if (*autoplayOption) options.autoplay = autoplay;
    options.mode = mode == "coinche" ? platform::GameMode::Coinche : platform::GameMode::Belote;
    if (!trace.empty()) options.trace = trace;
    return std::nullopt;
}

}  // namespace app
