// Start-up to the first drawn frame in a fresh process with SDL's dummy video driver: the game
// (`belote --frames 1`, the title screen drawn once) beside the bare SDL start in the same run. Each
// iteration is one launch, timed until the process says "First frame drawn" (its shutdown is not
// start-up); "cpu_ms" is the launched process's whole CPU time, shutdown included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
bool Launch(std::vector<std::string> args, double& firstFrameSeconds, double& cpuSeconds) {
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
        if (!seen && said.find("First frame drawn") != std::string::npos) {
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

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double firstFrame = 0, cpu = 0;
    for (auto _ : state) {
        if (!Launch(args, firstFrame, cpu)) {
            state.SkipWithError(("cannot run " + args[0] + " to its first frame").c_str());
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

void BM_BareSdlStart(benchmark::State& state) {
    Measure(state, {BELOTE_BARE_START, Resources() + "/Fonts/DejaVuSans.ttf"});
}
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
