/*
 * Reads the command line into an AppOptions in two stages. CLI11 first parses into local
 * variables, with only the flags headless and textSample bound straight to the result; then window
 * size, frame count and seed are checked by hand and the rest is copied over. An optional field
 * that was not given stays empty, which lets App choose its own default. Values refused by the
 * hand checks give exit code 2, and options may then be partly filled.
 */
#include "app/AppOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/core/Log.h"
#include "platform/engine/AppVersion.h"
#include "shell/localization/LanguageType.h"

namespace app {
namespace {

// A whole number option: "not a number" for text that is none, "not in range" for one that is.
template <class Number>
bool ParseNumberOption(const char* option, const std::string& text, Number least, Number most, Number& out) {
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars stops at the first character it cannot use, so "12x" leaves stop short of end and
    // is refused as no number. For a number too large it still moves past all the digits, so a row
    // of twenty nines gets the range message instead.
    const auto [stop, error] = std::from_chars(begin, end, value);
    const bool digits = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos &&
                        text.find('-', 1) == std::string::npos && text != "-";
    if (!digits || (error != std::errc() && error != std::errc::result_out_of_range) || stop != end) {
        std::fprintf(stderr, "%s: \"%s\" is not a number\n", option, text.c_str());
        return false;
    }
    // An overflowing number leaves value at 0, which is in range for --seed, so the error code
    // must be tested as well as the limits.
    if (error == std::errc::result_out_of_range || value < least || value > most) {
        std::fprintf(stderr, "%s: %s is not in range %s to %s\n", option, text.c_str(), std::to_string(least).c_str(),
                     std::to_string(most).c_str());
        return false;
    }
    out = value;
    return true;
}

// The device language a --lang code stands for, warned about when the game has no such language.
void CheckLanguageCode(const std::string& code) {
    // Only the part before the first separator counts, in lower case: "pt_BR.UTF-8" is compared as
    // "pt". The cast is needed because std::tolower is undefined for negative char values.
    std::string primary;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    const std::vector<std::string> known = shell::KnownDeviceLanguages();
    if (std::find(known.begin(), known.end(), primary) != known.end()) return;
    std::string list;
    for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
    platform::LogWarning(
        fmt::format("--lang \"{}\" is not a language of the game, which plays in English; "
                    "the codes accepted are {}",
                    code, list));
}

}  // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Each side must be used up whole: "1280x720" splits at index 4 and passes, while "800x600x2"
    // stops at the second x and fails. The caller's width and height are written only after the
    // range test, so a refused text leaves them alone.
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
    // Taken as text, not numbers, so that ParseNumberOption can tell a word from a number out of
    // range in its messages.
    std::string frames, seed;
    cli.add_flag("--headless", options.headless, "Run without a window (tests, simulated games)");
    auto* framesOption = cli.add_option("--frames", frames, "Frames to run (1 to 1000000000), then exit");
    cli.add_option("--window", window, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--screenshot", screenshot, "After the frames, save a picture of the screen (PNG or JPEG)");
    auto* dataOption = cli.add_option("--data-dir", dataDir, "Folder for the game's files and preferences");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers (0 to 18446744073709551615)");
    auto* resourcesOption = cli.add_option("--resources", resources, "Folder of the game's resources");
    auto* languageOption =
        cli.add_option("--lang", language, "Language code to use as the device's (fr, de, ar, el, ...)");
    cli.add_option("--gallery", gallery, "Render every sprite table to PNG sheets next to FILE, then exit");
    cli.add_flag("--text-sample", options.textSample,
                 "Show every kind of text in the current language instead of the title screen");
    cli.add_flag("--no-analytics-file", noAnalyticsFile, "Do not write the analytics events to the data folder");
    long long simulate = 0, games = 0;
    std::string mode = "belote", trace;
    auto* simulateOption = cli.add_option("--simulate", simulate, "Play N deals with four computer players, then exit")
                               ->check(CLI::Range(1LL, 1'000'000'000LL));
    auto* gamesOption = cli.add_option("--games", games, "Play N whole games with four computer players, then exit")
                            ->check(CLI::Range(1LL, 1'000'000'000LL))
                            ->excludes(simulateOption);
    long long autoplay = 0;
    // Declared after --simulate and --games because excludes needs their option pointers. Together
    // the exclusions let at most one of the three through.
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
    std::string openScreen;
    cli.add_option("--open", openScreen, "Open the screen of that name over the hall once it is up (RulesModule, ...)");
    std::string ads;
    auto* adsOption = cli.add_option("--ads", ads, "Ad service: off, or simulated (marked sample ads, no network)")
                          ->check(CLI::IsMember({"off", "simulated"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version also arrive as a ParseError; exit prints what is due and gives 0
        // for them, nonzero for real errors.
        return cli.exit(error);
    }
    if (!ParseWindowSize(window, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr, "--window: expected WIDTHxHEIGHT such as 1280x720, got \"%s\"\n", window.c_str());
        return 2;
    }
    if (*framesOption) {
        long long count = 0;
        if (!ParseNumberOption("--frames", frames, 1LL, 1'000'000'000LL, count)) return 2;
        options.frames = count;
    }
    if (*seedOption) {
        std::uint64_t value = 0;
        // For an unsigned type from_chars does not accept a minus sign, so "-5" would be reported
        // as not a number. It is caught here first to get the range message.
        if (!seed.empty() && seed.front() == '-' && seed.find_first_not_of("-0123456789") == std::string::npos &&
            seed.size() > 1) {
            std::fprintf(stderr, "--seed: %s is not in range 0 to %llu\n", seed.c_str(),
                         static_cast<unsigned long long>(std::numeric_limits<std::uint64_t>::max()));
            return 2;
        }
        if (!ParseNumberOption("--seed", seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), value))
            return 2;
        options.seed = value;
    }
    // Testing the option pointer asks whether the option was given, so an empty folder name is
    // still passed on. Options tested by their text, such as --screenshot and --trace, count as
    // not given when empty.
    if (*dataOption) options.dataDir = dataDir;
    if (*resourcesOption) options.resources = resources;
    if (!screenshot.empty()) options.screenshot = screenshot;
    if (*languageOption) {
        // An unknown code only brings a warning; it is still stored as typed.
        CheckLanguageCode(language);
        options.language = language;
    }
    if (!gallery.empty()) options.gallery = gallery;
    if (!openScreen.empty()) options.openScreen = openScreen;
    options.analyticsFile = !noAnalyticsFile;
    if (*simulateOption) options.simulate = simulate;
    if (*gamesOption) options.games = games;
    if (*autoplayOption) options.autoplay = autoplay;
    // The IsMember check has left only two possible words, so anything but "coinche" is "belote".
    options.mode = mode == "coinche" ? platform::GameMode::Coinche : platform::GameMode::Belote;
    if (!trace.empty()) options.trace = trace;
    // Left empty, this makes App::Run use the configured service. The words allowed by the check
    // above must match those AdServiceKindNamed knows, since App::Run turns an unknown one into
    // Off.
    if (*adsOption) options.ads = ads;
    return std::nullopt;
}

}  // namespace app
