// Start-up to the first drawn frame in a fresh process with SDL's dummy video driver: the game
// (`belote --frames 1`, the title screen drawn once) beside the bare SDL start in the same run. Each
// iteration is one launch; "cpu_ms" is the launched process's own CPU time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string Resources() {
    const char* env = std::getenv("BELOTE_RESOURCES");
    return env && *env ? env : BELOTE_BENCH_RESOURCES;
}

// Runs the program to its end; false when it could not start or failed.
bool Launch(std::vector<std::string> args, double& cpuSeconds) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    cpuSeconds += usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                  usage.ru_stime.tv_usec / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double cpu = 0;
    for (auto _ : state) {
        if (!Launch(args, cpu)) {
            state.SkipWithError(("cannot run " + args[0]).c_str());
            return;
        }
    }
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
}

void BM_GameToFirstFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "belote-startup-bench";
    std::filesystem::create_directories(data);
    Measure(state, {BELOTE_GAME, "--frames", "1", "--resources", Resources(), "--data-dir", data.string()});
}
BENCHMARK(BM_GameToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_BareSdlStart(benchmark::State& state) {
    Measure(state, {BELOTE_BARE_START, Resources() + "/Fonts/DejaVuSans.ttf"});
}
BENCHMARK(BM_BareSdlStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
