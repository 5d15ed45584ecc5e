// virod-odds: a machine's odds, found by playing it.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "odds/BuiltGame.h"
#include "odds/Simulation.h"
#include "slotengine/evaluation/SlotMachineUtils.h"

namespace {

using odds::Simulation;

struct Options {
    std::string machine;
    int64_t spins = 0;
    // A fixed default, so that runs without a seed can be repeated.
    uint32_t seed = 1;
    bool list = false;
};

// Writes one JSON object per line. The win is that of the paid spin alone, without what its free
// spins went on to pay.
void PrintSpin(const Simulation::Spin& spin) {
    std::printf(R"({"grid":[)");
    for (int cell = 0; cell < veltrano::Grid::CellCount(); ++cell) {
        std::printf(cell == 0 ? "%d" : ",%d", spin.drawn[cell]);
    }
    std::printf(R"(],"totalWin":%)" PRId64 R"(,"freeSpinsWon":%d,"bonus":%s})"
                "\n",
                spin.totalWin, spin.freeSpinsWon, spin.bonus ? "true" : "false");
}

// Returns are shares of the coins staked: 1900 coins won over 100 paid spins of 20 coins print as
// 0.950000. The tally must hold at least one paid spin, since every rate divides by that count.
void PrintOdds(const Simulation::Tally& tally, double seconds) {
    const std::pair<const char*, double> fractions[] = {
        {"rtp", tally.TotalReturn()},
        {"rtpPaidSpins", tally.Return(tally.paidSpinCoins)},
        {"rtpFreeSpins", tally.Return(tally.freeSpinCoins)},
        {"rtpBonus", tally.Return(tally.bonusCoins)},
        {"hitRate", tally.Rate(tally.hits)},
        {"freeSpinRate", tally.Rate(tally.freeSpinRounds)},
        {"bonusRate", tally.Rate(tally.bonuses)},
        {"bigWinRate", tally.Rate(tally.bigWins)},
    };
    std::printf("{");
    // Each entry ends in a comma, which is valid only because the speed always follows as the last
    // one.
    for (const auto& [name, value] : fractions) std::printf(R"("%s":%.6f,)", name, value);
    std::printf(R"("spinsPerSecond":%.0f})"
                "\n",
                (tally.paidSpins + tally.freeSpins) / seconds);
}

int Run(const Options& options) {
    auto definition = odds::ReadBuiltMachine(options.machine);
    // The content must be loaded before the simulation is built, because its constructor works out
    // the bonus pay from it.
    if (!definition || !odds::LoadBuiltContent()) return EXIT_FAILURE;
    Simulation simulation(options.machine, std::move(*definition));
    // Seeding comes last before play, so the spins start from a known state.
    veltrano::SlotMachineUtils::GetInstance()->generator().RandomInit(options.seed);

    // Loading is left out of the time, but with `--list` the printing is counted in.
    const auto start = std::chrono::steady_clock::now();
    for (int64_t played = 0; played < options.spins; ++played) {
        const Simulation::Spin spin = simulation.PlayPaidSpin();
        if (options.list) PrintSpin(spin);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    PrintOdds(simulation.tally(), elapsed.count());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a machine at 20 lines and 1 coin a line, and prints its odds as JSON.");
    app.add_option("MACHINE", options.machine, "The machine's id")->required();
    // At least one spin is required, which keeps the divisions in the tally from being by zero.
    app.add_option("SPINS", options.spins, "How many paid spins to play")
        ->required()
        ->check(CLI::Range(int64_t{1}, INT64_MAX));
    app.add_option("--seed", options.seed, "Seeds the reels")->capture_default_str();
    app.add_flag("--list", options.list, "First print a line for each paid spin");
    // On bad arguments or a request for help, this macro prints a message and returns from `main`.
    CLI11_PARSE(app, argc, argv);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        // A round of free spins that never ends arrives here. The message goes to stderr, apart
        // from the JSON, and no odds are printed, though spins already listed remain.
        std::fprintf(stderr, "%s: %s\n", options.machine.c_str(), error.what());
        return EXIT_FAILURE;
    }
}
