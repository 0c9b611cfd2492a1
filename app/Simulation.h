#pragma once
// `belote --headless --simulate N`: deals (or whole games) by four computer seats through the round
// driver, with their speed and a summary of what happened.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/core/GameMode.h"

namespace flow {
struct DealSummary;
}

namespace app {

struct SimulationOptions {
    long long count = 0;  // deals, or games with `games`
    bool games = false;
    platform::GameMode mode = platform::GameMode::Belote;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> trace;  // every deal as a JSON line, appended
};

// What the run came to; printed by RunSimulation.
struct SimulationSummary {
    long long deals = 0;
    long long games = 0;
    long long thrownIn = 0;
    long long made = 0;
    long long failed = 0;
    long long hung = 0;
    long long capots = 0;
    long long belotes = 0;
    double seconds = 0;
};

// Counts one settled deal, its throw-ins before it included.
void CountDeal(const flow::DealSummary& deal, SimulationSummary& summary);

SimulationSummary Simulate(const SimulationOptions& options);
void PrintSummary(const SimulationSummary& summary, std::ostream& out);
// Runs and prints; the exit code of the command.
int RunSimulation(const SimulationOptions& options);

}  // namespace app
