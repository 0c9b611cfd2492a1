// What the command line refuses, and how the game ends: each bad line gets a clear answer and a
// non-zero exit; a closed window or SIGTERM ends the loop at once.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/time/SequenceScheduler.h"
#include "tests/support/FreshApp.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// The outcome of one parse. An empty exitCode means the game may go on; a value is the code to
// exit with. The errors are what was written to stderr meanwhile.
struct Parsed {
    std::optional<int> exitCode;
    std::string errors;
    app::AppOptions options;
};

// Parses the arguments as main would receive them, with a program name in front. The argv pointers
// lead into the strings of args, so the name is inserted first: an insertion afterwards could move
// the strings and leave the pointers dangling.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "belote");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Parsed parsed;
    testing::internal::CaptureStderr();
    parsed.exitCode = app::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
    parsed.errors = testing::internal::GetCapturedStderr();
    return parsed;
}

// Folders "belote-data-<our pid>-..." in the temporary folder.
int OwnTemporaryDataFolders() {
    int count = 0;
    // The process id keeps folders of other running processes out of the count, and the closing
    // dash keeps id 12 from matching a folder of id 123.
    const std::string prefix = "belote-data-" + std::to_string(::getpid()) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
    return count;
}

// Runs a whole game in this process and returns its exit code. Unless the test names a resource
// folder, the one in BELOTE_RESOURCES is added, so that variable must be set for such runs.
int RunApp(std::vector<std::string> args) {
    args.insert(args.begin(), "belote");
    if (std::find(args.begin(), args.end(), "--resources") == args.end()) {
        args.push_back("--resources");
        args.push_back(std::getenv("BELOTE_RESOURCES"));
    }
    // Filled only after the last push_back above, since a growing vector may move its strings.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    app::App game;
    return game.Run(static_cast<int>(argv.size()), argv.data());
}

class CommandLine : public testing_support::FreshApp {};

}  // namespace

TEST_F(CommandLine, BadNumbersAreRefusedForWhatTheyAre) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // Each error is a part of the expected message, not the whole of it. A well-formed number
    // outside the limits gets a range message, while text with anything left over, such as "12x"
    // or "1.5", is not a number at all. The second seed is one more than the largest 64-bit
    // unsigned value, so it must be refused rather than wrap to 0.
    const Row rows[] = {
        {{"--seed", "-5"}, "--seed: -5 is not in range 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: 18446744073709551616 is not in range"},
        {{"--seed", "abc"}, "--seed: \"abc\" is not a number"},
        {{"--seed", "12x"}, "--seed: \"12x\" is not a number"},
        {{"--frames", "abc"}, "--frames: \"abc\" is not a number"},
        {{"--frames", "1.5"}, "--frames: \"1.5\" is not a number"},
        {{"--frames", "0"}, "--frames: 0 is not in range 1 to 1000000000"},
        {{"--frames", "-3"}, "--frames: -3 is not in range 1 to 1000000000"},
        {{"--window", "wide"}, "--window: expected WIDTHxHEIGHT"},
    };
    for (const Row& row : rows) {
        const Parsed parsed = Parse(row.args);
        EXPECT_EQ(parsed.exitCode, 2) << row.args[0] << " " << row.args[1];
        EXPECT_NE(parsed.errors.find(row.error), std::string::npos) << parsed.errors;
    }
    // The largest seed is itself accepted, so the upper limit is inclusive and no digit is lost on
    // the way.
    const Parsed good = Parse({"--seed", "18446744073709551615", "--frames", "7"});
    EXPECT_EQ(good.exitCode, std::nullopt) << good.errors;
    EXPECT_EQ(good.options.seed, 18446744073709551615ull);
    EXPECT_EQ(good.options.frames, 7);
}

TEST_F(CommandLine, UnknownLanguageCodeIsWarnedWithTheCodesAccepted) {
    {
        LogCapture log;
        const Parsed parsed = Parse({"--lang", "xx"});
        // An unknown language does not stop the game: parsing still returns no exit code, and the
        // answer is a warning rather than an error.
        EXPECT_EQ(parsed.exitCode, std::nullopt);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "--lang \"xx\" is not a language of the game"), 1);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "the codes accepted are en, ar, bg"), 1);
    }
    // A code may carry a region, joined by a hyphen or an underscore, and still be taken without a
    // warning.
    for (const char* known : {"fr", "de-DE", "el_GR", "en"}) {
        LogCapture log;
        Parse({"--lang", known});
        EXPECT_EQ(log.CountAt(LogLevel::Warning), 0) << known;
    }
}

TEST_F(CommandLine, ResourcesWithoutTheFirstScreenEndWithAnError) {
    const auto empty = platform::DataFolder() / "no-resources";
    std::filesystem::create_directories(empty);
    LogCapture log;
    EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--resources", empty.string(), "--data-dir",
                      (platform::DataFolder() / "data").string()}),
              1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "The first screen \"LobbyModule\" is not in the resources"), 1);
}

TEST_F(CommandLine, TemporaryDataFolderOnlyWhenNeededAndGoneAtExit) {
    // The process id in the name keeps two test runs at the same time from sharing the folder.
    const auto data = std::filesystem::temp_directory_path() / ("belote-cli-test-" + std::to_string(::getpid()));
    platform::AppContext::Shutdown();  // nothing of the fixture's own context in the count
    // Later counts are compared with this one instead of zero, so a folder already there does not
    // fail the test.
    const int before = OwnTemporaryDataFolders();
    // A context given its data folder never makes a temporary one.
    platform::AppContext::Reset();
    platform::AppContext::Current().SetDataFolder(data);
    EXPECT_EQ(platform::DataFolder(), data);
    EXPECT_EQ(OwnTemporaryDataFolders(), before);
    platform::AppContext::Shutdown();

    EXPECT_EQ(RunApp({"--headless", "--frames", "2", "--data-dir", data.string(), "--no-analytics-file"}), 0);
    EXPECT_EQ(OwnTemporaryDataFolders(), before) << "a data folder was given";
    // An unusable folder falls back to a temporary one for the run, removed at exit.
    EXPECT_EQ(RunApp({"--headless", "--frames", "2", "--data-dir", "/proc/belote-no-such-dir", "--no-analytics-file"}),
              0);
    // Counted after the run has ended, so this shows that no temporary folder is left behind, not
    // that one was made.
    EXPECT_EQ(OwnTemporaryDataFolders(), before);
    // The folder was named by this test, so the test also deletes it.
    std::filesystem::remove_all(data);
}

// The close button ends the loop within the frame it arrives in.
std::unique_ptr<platform::SdlBackend> HiddenWindow() {
    platform::SdlBackendOptions options;
    options.sound = false;
    options.hidden = true;
    return platform::SdlBackend::Create(options);
}

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

TEST_F(CommandLine, ClosingTheWindowEndsTheLoop) {
    auto backend = HiddenWindow();
    ASSERT_NE(backend, nullptr);
    backend->StepFrame(1.0 / 60);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    EXPECT_LE(backend->Run(0), 1);
    EXPECT_TRUE(backend->QuitRequested());
}

platform::Sequence QuitAtTheSixthLook(int& looks) {
    co_await platform::WaitUntil([&looks] { return ++looks >= 6; });
    PushQuit();
}

// Waiting only for a condition, the loop looks at it now and then by itself, with no event to wake
// it, and sleeps in between instead of drawing frame after frame.
TEST_F(CommandLine, AWatchedConditionIsLookedAtWithoutEventsOrFramesInBetween) {
    auto backend = HiddenWindow();
    ASSERT_NE(backend, nullptr);
    int looks = 0;
    platform::Sequences().Start(QuitAtTheSixthLook(looks));
    // Should the loop never look again, this ends it instead of hanging the test.
    static std::atomic<bool> gaveUp;
    gaveUp = false;
    const SDL_TimerID net = SDL_AddTimer(
        20000,
        [](Uint32, void*) -> Uint32 {
            gaveUp = true;
            PushQuit();
            return 0;
        },
        nullptr);
    const Uint64 start = SDL_GetTicks64();
    const long long frames = backend->Run(0);
    const double seconds = static_cast<double>(SDL_GetTicks64() - start) / 1000;
    SDL_RemoveTimer(net);
    EXPECT_FALSE(gaveUp) << "the condition was not looked at again without an event";
    EXPECT_EQ(looks, 6);
    EXPECT_LE(frames, looks + 3) << "frames were drawn without a look at the condition";
    // Five looks a frame apart would take a twelfth of a second; even woken twice by window events,
    // the loop slept through at least two of its pauses.
    EXPECT_GE(seconds, 2 * platform::FrameLoop::WatchSeconds) << "the loop looked at the condition every frame";
}

platform::Sequence QuitAfterHalfASecond() {
    co_await platform::WaitRealSeconds(0.5);
    PushQuit();
}

// SDL's dummy display claims vsync and never waits, like some virtual displays: the loop paces the
// frames itself instead of spinning through thousands nobody sees.
TEST_F(CommandLine, FramesKeepTheDisplaysPaceWhenVsyncDoesNotWait) {
    auto backend = HiddenWindow();
    ASSERT_NE(backend, nullptr);
    platform::Sequences().Start(QuitAfterHalfASecond());
    const long long frames = backend->Run(0);
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 60) << "half a second at 60 frames a second is 30 frames";
}

// SIGTERM (a system shutting down, a task manager) ends the loop as the close button does.
TEST_F(CommandLine, SigtermEndsTheLoop) {
    auto backend = HiddenWindow();
    ASSERT_NE(backend, nullptr);
    backend->StepFrame(1.0 / 60);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_LE(backend->Run(0), 2);
    EXPECT_TRUE(backend->QuitRequested());
}
