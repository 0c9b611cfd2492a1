/*
 * Plays deals with computer seats at full speed and adds up what came of them. RunSimulation
 * checks the count, quiets the log and hands over to Simulate, which drives one GameDriver through
 * lone deals or whole games. Each finished deal passes through CountDeal into a single summary,
 * which PrintSummary then writes out.
 */
#include "app/Simulation.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "flow/round/GameDriver.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/RandomSource.h"
#include "rules/GameController.h"

namespace app {

void CountDeal(const flow::DealSummary& deal, SimulationSummary& summary) {
    summary.deals += 1;
    // A deal carries the number of throw-ins that came before it, so this adds a count, not a
    // flag: two throw-ins and then a played deal give deals 1 and thrownIn 2.
    summary.thrownIn += deal.thrownIn;
    switch (deal.settlement.outcome) {
        case rules::ContractOutcome::Made:
            summary.made += 1;
            break;
        case rules::ContractOutcome::Failed:
            summary.failed += 1;
            break;
        case rules::ContractOutcome::Hung:
            summary.hung += 1;
            break;
    }
    if (deal.settlement.capot) summary.capots += 1;
    summary.belotes += deal.belotes;
}

SimulationSummary Simulate(const SimulationOptions& options) {
    SimulationSummary summary;
    platform::RandomSource random(options.seed);
    platform::MemoryPreferenceStore preferences;  // a simulation leaves the player's first seat alone
    // Declared before the driver, which is given its address: locals are destroyed in reverse
    // order, so the stream outlives the driver. If the file can't be opened the run goes on
    // without a record.
    std::ofstream trace;
    if (options.trace) {
        trace.open(*options.trace, std::ios::app);
        if (!trace)
            platform::LogError(
                fmt::format("Cannot open the deal record {}; no record is kept", options.trace->string()));
    }

    // Games go to the hall's first target; lone deals never reach one.
    const int target = options.games ? (options.mode == platform::GameMode::Coinche ? 701 : 501) : 1 << 30;
    flow::GameDriver game(flow::GameSetup{options.mode, target, false}, random, preferences, nullptr);
    if (trace.is_open()) game.SetTrace(&trace);

    const auto start = std::chrono::steady_clock::now();
    game.StartGame();
    if (options.games) {
        for (long long played = 0; played < options.count; ++played) {
            for (;;) {
                // The target is tested before NextDeal, so the deal that reaches it is counted and
                // no further one is begun. Replay then readies the driver for the next game, after
                // the last one as well.
                CountDeal(game.PlayDealWithComputer(), summary);
                if (game.TargetReached()) break;
                game.NextDeal();
            }
            game.EndGame();
            summary.games += 1;
            game.Replay();
        }
    } else {
        for (long long dealt = 0; dealt < options.count; ++dealt) {
            CountDeal(game.PlayDealWithComputer(), summary);
            game.NextDeal();
        }
    }
    // Covers StartGame, the play, the counting and the record, but not the driver's construction.
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return summary;
}

void PrintSummary(const SimulationSummary& summary, std::ostream& out) {
    // A run too short for the clock to measure prints a speed of 0 instead of dividing by zero.
    const double perSecond = summary.seconds > 0 ? static_cast<double>(summary.deals) / summary.seconds : 0.0;
    out << fmt::format("{} deals in {:.3f} s: {:.0f} deals per second\n", summary.deals, summary.seconds, perSecond);
    if (summary.games > 0) out << fmt::format("games: {}\n", summary.games);
    out << fmt::format(
        "throw-ins: {}\ncontracts made: {}\ncontracts failed: {}\ncapots: {}\nhung deals: {}\nbelotes: {}\n",
        summary.thrownIn, summary.made, summary.failed, summary.capots, summary.hung, summary.belotes);
}

// Returns 2 for a count below 1, before the log level is touched, and 0 after a finished run.
int RunSimulation(const SimulationOptions& options) {
    if (options.count <= 0) {
        std::cerr << "--simulate: the number of deals or games must be at least 1\n";
        return 2;
    }
    // The auction's and the selection's progress lines would drown the summary.
    spdlog::set_level(spdlog::level::warn);
    PrintSummary(Simulate(options), std::cout);
    return 0;
}

}  // namespace app
