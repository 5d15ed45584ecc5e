/*
 * Works out what a spin should pay from the window of symbols, the bet and two kinds of JSON file.
 * The constructor loads the general content, and `LearnPays` must add a machine's paytable before
 * `Evaluate` is asked about a line pay on it, or the lookup throws. `Evaluate` adds up the lines
 * in bets per line and turns the sum into coins only at the end.
 */
#include "drive/random/Tariff.h"

#include <json/reader.h>

#include <algorithm>
#include <fstream>

#include "server/GameServer.h"

namespace drive {
namespace {

constexpr int kReels = 5;
constexpr int kWild = 9;
constexpr int kScatter = 10;
constexpr int kBonus = 11;
constexpr int kTreasureRow = 3;

// The row that each payline takes on each reel.
constexpr const char* kPaylines[] = {"11111", "00000", "22222", "01210", "21012", "00122", "22100",
                                     "10121", "12101", "01112", "21110", "10012", "12210", "11012",
                                     "11210", "00121", "22101", "10122", "12100", "00012"};

// In total bets, by the length of the run.
constexpr int kScatterPays[] = {0, 0, 0, 2, 5, 10};

bool PaysScatters(const std::string& machine) { return machine == "petsonboard"; }

// Wilds that spread take the place of the double pay.
bool DoublesFreeSpins(const std::string& machine) {
    return machine != "piratequeens" && machine != "dessertedisland";
}

// A missing file reads as an empty document, which the parser refuses by throwing.
Json::Value ReadJson(const std::string& path) {
    Json::Value document;
    std::ifstream(path) >> document;
    return document;
}

}  // namespace

Tariff::Tariff()
    : content_(ReadJson(desktop::GameServer::BuiltContentFolder() + "/content.json")) {}

void Tariff::LearnPays(const std::string& machine, const std::string& folder) {
    // A known machine keeps its first table, and its folder is not read again.
    if (pays_.contains(machine)) return;
    pays_[machine] = ReadJson(folder + "SymbolDefinition.json")["Paytable"];
}

Tariff::Outcome Tariff::Evaluate(const Spin& spin) const {
    const int freeSpins = FreeSpinsFor(spin);
    // Each free spin won also adds one bet per line to the win: 10 free spins at 5 coins a line
    // add 50 coins.
    int64_t pay = freeSpins;
    for (int line = 0; line < spin.lines; ++line) {
        Line symbols;
        for (int reel = 0; reel < kReels; ++reel) {
            symbols[reel] = spin.window[(kPaylines[line][reel] - '0') * kReels + reel];
        }
        pay += LinePay(spin, symbols);
    }
    return {pay * spin.betPerLine, freeSpins};
}

int Tariff::FreeSpinsFor(const Spin& spin) const {
    std::array<bool, kReels> shows{};
    for (size_t cell = 0; cell < spin.window.size(); ++cell) {
        // Reels are counted, not symbols: two scatters on reel 0 and one on reel 3 make 2. A rule
        // applies only when its count matches exactly.
        if (spin.window[cell] == kScatter) shows[cell % kReels] = true;
    }
    for (const Json::Value& rule : content_["freespinCount"]) {
        if (std::stoi(rule["symbolCount"].asString()) == std::ranges::count(shows, true)) {
            return std::stoi(rule["freespinCount"].asString());
        }
    }
    return 0;
}

// In bets per line. Leading wilds are paid for themselves, and again as part of the run.
int64_t Tariff::LinePay(const Spin& spin, const Line& symbols) const {
    const auto pay = [&](int symbol, int run) -> int64_t {
        const int factor = spin.free && DoublesFreeSpins(spin.machine) ? 2 : 1;
        if (run < 2 || symbol > kScatter) return 0;
        return factor * pays_.at(spin.machine)[symbol]["x" + std::to_string(run)].asInt64();
    };
    // Stopping at four keeps `symbols[wilds]` in range. Wild, wild, 4, 4, 1 pays two wilds plus a
    // run of four 4s; five wilds pay as a run of four plus a run of five.
    int wilds = 0;
    while (wilds < kReels - 1 && symbols[wilds] == kWild) ++wilds;
    const int symbol = symbols[wilds];
    // Wilds do not stand in for scatters or bonuses, so a line that opens with wilds and then
    // shows one of these has a run of 0 and pays nothing.
    const bool takesWilds = symbol != kScatter && symbol != kBonus;

    int run = 0;
    while (run < kReels && (symbols[run] == symbol || (takesWilds && symbols[run] == kWild))) ++run;
    if (run < 2) return 0;
    // Multiplying by the lines turns total bets into bets per line: three scatters at 20 lines
    // give 2 * 20 = 40. Free spins do not double this.
    if (symbol == kScatter) return PaysScatters(spin.machine) ? kScatterPays[run] * spin.lines : 0;
    return pay(kWild, wilds) + pay(symbol, run);
}

int64_t Tariff::PickToken(int level) const {
    // Levels count from 1 and rows from 0.
    return Number("threelevelminigame", level - 1, "advanceTokenPayout");
}

int64_t Tariff::PickTreasure() const {
    return Number("threelevelminigame", kTreasureRow, "payout");
}

int64_t Tariff::Number(const char* table, int row, const char* column) const {
    // Going through text accepts a number stored as a string. A missing entry becomes empty text,
    // on which `stoll` throws instead of giving 0.
    return std::stoll(content_[table][row][column].asString());
}

}  // namespace drive
