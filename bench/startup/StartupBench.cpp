// Start-up in a fresh process with SDL's dummy video driver, beside the bare SDL start in the same
// run: the game to its first drawn frame (`belote --frames 1`, the lobby drawn once), and the game
// headless to an interactive hall (the lobby's loading, the hall made and started; the frames are
// stepped as fast as they go, so the lobby's designed animation takes no real time). Each iteration is
// one launch, timed until the process says its line (its shutdown is not start-up); "cpu_ms" is the
// launched process's whole CPU time, shutdown included. The game is measured returning (its data
// folder kept from the launch before) and starting for the first time (a fresh data folder).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// BELOTE_GAME and BELOTE_RESOURCES pick another build to measure (an older one, to compare).
std::string Game() {
    const char* env = std::getenv("BELOTE_GAME");
    return env && *env ? env : BELOTE_GAME;
}

std::string Resources() {
    const char* env = std::getenv("BELOTE_RESOURCES");
    return env && *env ? env : BELOTE_BENCH_RESOURCES;
}

// Runs the program to its end, timing it to its first frame; false when it could not start or failed.
bool Launch(std::vector<std::string> args, const std::string& line, double& firstFrameSeconds, double& cpuSeconds) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string said;
    bool seen = false;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
        if (!seen && said.find(line) != std::string::npos) {
            seen = true;
            firstFrameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    cpuSeconds +=
        usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    return seen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// `beforeEach` runs outside the timed launch (a first start's fresh data folder).
void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::string& line = "First frame drawn", const std::function<void()>& beforeEach = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double firstFrame = 0, cpu = 0;
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        if (!Launch(args, line, firstFrame, cpu)) {
            state.SkipWithError(("cannot run " + args[0] + " to \"" + line + "\"").c_str());
            return;
        }
    }
    const auto launches = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstFrame * 1000 / launches;
    state.counters["cpu_ms"] = cpu * 1000 / launches;
}

void BM_GameToFirstFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "belote-startup-bench";
    std::filesystem::create_directories(data);
    Measure(state, {Game(), "--frames", "1", "--resources", Resources(), "--data-dir", data.string()});
}
BENCHMARK(BM_GameToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// A player's very first launch: no preferences, no saves, every file made on the way.
void BM_GameToFirstFrameFirstStart(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "belote-startup-bench-first";
    Measure(state, {Game(), "--frames", "1", "--resources", Resources(), "--data-dir", data.string()},
            "First frame drawn", [&data] { std::filesystem::remove_all(data); });
}
BENCHMARK(BM_GameToFirstFrameFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_GameToHallHeadless(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "belote-startup-bench-hall";
    std::filesystem::create_directories(data);
    Measure(state, {Game(), "--headless", "--frames", "150", "--resources", Resources(), "--data-dir", data.string()},
            "The hall is ready");
}
BENCHMARK(BM_GameToHallHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_BareSdlStart(benchmark::State& state) {
    Measure(state, {BELOTE_BARE_START, Resources() + "/Fonts/DejaVuSans.ttf"});
}
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The bound itself: the returning game and the bare start launched in turn, so that both meet the same
// moments of a busy machine, and the medians of their first frames, which one slow launch does not
// move. "ratio" is the game's median over the bare one's.
void BM_GameAgainstBareStart(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "belote-startup-bench";
    std::filesystem::create_directories(data);
    const std::vector<std::string> game = {Game(),      "--frames",   "1",          "--resources",
                                           Resources(), "--data-dir", data.string()};
    const std::vector<std::string> bare = {BELOTE_BARE_START, Resources() + "/Fonts/DejaVuSans.ttf"};
    std::vector<double> gameMs, bareMs;
    for (auto _ : state) {
        double first = 0, cpu = 0;
        if (!Launch(bare, "First frame drawn", first, cpu)) {
            state.SkipWithError("cannot run the bare start");
            return;
        }
        bareMs.push_back(first * 1000);
        first = 0;
        if (!Launch(game, "First frame drawn", first, cpu)) {
            state.SkipWithError("cannot run the game to its first frame");
            return;
        }
        gameMs.push_back(first * 1000);
    }
    const double gameMedian = Median(gameMs), bareMedian = Median(bareMs);
    state.counters["game_ms"] = gameMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? gameMedian / bareMedian : 0;
}
BENCHMARK(BM_GameAgainstBareStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

}  // namespace

BENCHMARK_MAIN();
