// What pays: lines, free spins, bonuses and the bonus games.

#include "engine/system/Log.h"
#include "framework/services/TVEString.h"
#include "gamedata/GameUtil.h"
#include "gamedata/Limits.h"
#include "gamedata/config/GameData.h"
#include "gamedata/config/MachineTraits.h"

namespace slots {
namespace {

using tolvane::TVEString;
using Texts = std::vector<std::string>;

constexpr char kSharedPays[] = "paytable128";
constexpr int kOrdinarySymbols = 9;
// Counted from 0, this is the row right after those of the nine ordinary symbols.
constexpr int kBonusPayoutRow = 9;
constexpr int kReels = 5;
constexpr int64_t kDefaultWelcomeBonus = 10'000;

struct PayingRun {
    int length;
    const char* member;
};

// Longest run first. SetPayTableValues does not depend on the order, but GetBonusPayoutValue
// returns its texts in it.
constexpr PayingRun kPayingRuns[] = {{5, "5x"}, {4, "4x"}, {3, "3x"}, {2, "2x"}};

// Where scatters pay, a run of free-spin symbols pays a multiple of the total bet, by its length.
constexpr int kScatterMultipliers[] = {0, 0, 0, 2, 5, 10};

// The stops are members named "1", "2" and so on, and the first number missing ends the strip. A
// row with "1", "2" and "4" yields two symbols.
std::vector<int> ReadStrip(const Row& strip) {
    std::vector<int> symbols;
    for (int stop = 1; strip.Has(std::to_string(stop)); ++stop) {
        symbols.push_back(strip.Int(std::to_string(stop)));
    }
    return symbols;
}

// The rows of both bonus-game tables read alike.
Texts Payouts(const std::optional<Row>& row, const char* member) {
    return row ? TVEString::componentsSeparatedByString(row->Text(member), ",") : Texts{};
}

int AdvanceTokenPayout(const std::optional<Row>& row) {
    return row ? row->Int("advanceTokenPayout") : 0;
}

std::string Message(const std::optional<Row>& row) {
    // The pattern is two characters, a backslash and an n, as the content writes a line break; a
    // real newline is not touched.
    return row ? TVEString::replaceString(row->Text("message"), "\\n", " ") : std::string();
}

// Every row that matches has to have the member; what it says does not matter.
bool PlaysOnTotalBet(const Table& rows, const Table::Test& matches) {
    bool matched = false;
    for (const Row& row : rows) {
        if (!matches(row)) continue;
        // Called only for the error that it throws when the member is missing. For the same reason
        // the loop goes on after the first match.
        row.Text("totalBetAmount");
        matched = true;
    }
    return matched;
}

Table::Test MatchesMinigame(int minigame, int chapter, int level) {
    // Captures by value, because the test is used after this function has returned and its
    // parameters are gone.
    return [=](const Row& row) {
        return row.Int("minigame") == minigame && row.Int("chapter") == chapter &&
               row.Int("level") == level;
    };
}

}  // namespace

// Fills the pay table from the first nine rows, where the row's position is the symbol's number.
void GameData::SetPayTableValues() {
    const Table pays = Content(kSharedPays);
    for (int symbol = 0; symbol < kOrdinarySymbols; ++symbol) {
        // A run of length n lives in column n - 1, so "5x" goes to column 4, and column 0, a
        // single symbol, pays nothing.
        payTable_.Set(symbol, 0, 0);
        for (const PayingRun& run : kPayingRuns) {
            // A pay that cannot be read leaves the cell as it was, as a 0 does.
            const int pay = pays[symbol].IntOr(run.member, 0);
            if (pay != 0) payTable_.Set(symbol, run.length - 1, pay);
        }
    }
}

// The pays as texts, from five of a kind down to two. Unlike SetPayTableValues, this throws if one
// of them is missing.
Texts GameData::GetBonusPayoutValue() const {
    const Row row = Content(kSharedPays)[kBonusPayoutRow];
    Texts pays;
    for (const PayingRun& run : kPayingRuns) pays.push_back(row.Text(run.member));
    return pays;
}

// On a machine with paying scatters, 4 symbols give 5 and 5 give 10, while fewer than 3 give 0. A
// count outside the table, an unknown machine and one without paying scatters give 0 too.
int GameData::GetFreeSpinMultiplier(int symbolCount) const {
    if (symbolCount < 0 || symbolCount >= std::ssize(kScatterMultipliers)) return 0;
    const MachineTraits* machine = TraitsOf(GameUtil::GetInstance()->GetMachineID());
    if (!machine || !machine->payingScatters) return 0;
    return kScatterMultipliers[symbolCount];
}

// After an error, the rules before the faulty one are the answer from then on.
const std::vector<FreeSpinRule>& GameData::GetFreeSpinValues() {
    if (freeSpinRules_) return *freeSpinRules_;
    // The list exists before the first row is read, so it counts as loaded even if a row throws.
    // That first error still reaches the caller; later calls return the list without reading.
    std::vector<FreeSpinRule>& rules = freeSpinRules_.emplace();
    for (const Row& entry : Content("freespinCount")) {
        const FreeSpinRule rule{entry.Int("symbolCount"),
                                limits::kFreeSpins.Hold(entry.Int("freespinCount")),
                                entry.Int("multiplier")};
        engine::Log("symbolCount %d, freespinCount %d, multiplier %d", rule.symbolCount,
                    rule.freespinCount, rule.multiplier);
        rules.push_back(rule);
    }
    return rules;
}

const std::map<std::string, std::vector<int>>& GameData::GetReelStripValues() {
    const Table strips = Content("reelstrip");
    for (int reel = 0; reel < kReels; ++reel) {
        // try_emplace leaves an id that is already in the map alone, so the first strip read under
        // an id stays, whatever the content says later. The table needs at least five rows, one
        // for each reel.
        reelStrips_.try_emplace(strips[reel].Text("id"), ReadStrip(strips[reel]));
    }
    return reelStrips_;
}

int64_t GameData::GetWelcomeBonusAmount() const {
    int64_t coins = kDefaultWelcomeBonus;
    // If the content cannot be read, the 10,000 coins set above stay. The hourly bonus has no such
    // fallback and passes the error on.
    TryReading("the welcome bonus", [&] { coins = Content("welcomeBonus")[0].Coins("coins"); });
    return coins;
}

int64_t GameData::GetHourlyBonusAmount() const { return Content("hourlyBonus")[0].Coins("coins"); }

Texts GameData::GetScratcherValues() const { return Content("scratcherValues").Column("value"); }

// An unknown incentive is worth 0 coins.
int64_t GameData::GetIncentiveAmount(const std::string& id) const {
    const auto incentive = Content("incentives").Find(Where("id", id));
    return incentive ? incentive->Coins("amount") : 0;
}

// The split getters look up their row here and leave a missing one to the shared helpers, which
// turn it into an empty list, 0 or an empty text.
std::optional<Row> GameData::SplitMinigameRow(int level) const {
    return Content("threelevelminigame").Find(Where("level", level));
}

Texts GameData::GetSplitMinigamePayouts(int level) const {
    return Payouts(SplitMinigameRow(level), "payout");
}

Texts GameData::GetSplitMinigamePurchasePayouts(int level) const {
    return Payouts(SplitMinigameRow(level), "purchasedPayout");
}

int GameData::GetSplitMinigameAdvanceTokenPayout(int level) const {
    return AdvanceTokenPayout(SplitMinigameRow(level));
}

std::string GameData::GetSplitMinigameMessage(int level) const {
    return Message(SplitMinigameRow(level));
}

bool GameData::GetIsTotalBetAmountForSplitMinigame(int level) const {
    // Goes over the table itself instead of using SplitMinigameRow, since each matching row has to
    // be checked, not just one.
    return PlaysOnTotalBet(Content("threelevelminigame"), Where("level", level));
}

// A row has to match in all three numbers. The getters below handle a missing one as the split
// getters do.
std::optional<Row> GameData::MinigameRow(int minigame, int chapter, int level) const {
    return Content("minigamevalues").Find(MatchesMinigame(minigame, chapter, level));
}

Texts GameData::GetMinigamePayouts(int minigame, int chapter, int level) const {
    return Payouts(MinigameRow(minigame, chapter, level), "payout");
}

Texts GameData::GetMinigamePurchasePayouts(int minigame, int chapter, int level) const {
    return Payouts(MinigameRow(minigame, chapter, level), "purchasedPayout");
}

int GameData::GetMinigameAdvanceTokenPayout(int minigame, int chapter, int level) const {
    return AdvanceTokenPayout(MinigameRow(minigame, chapter, level));
}

std::string GameData::GetMinigameMessage(int minigame, int chapter, int level) const {
    return Message(MinigameRow(minigame, chapter, level));
}

bool GameData::GetIsTotalBetAmountForMinigame(int minigame, int chapter, int level) const {
    return PlaysOnTotalBet(Content("minigamevalues"), MatchesMinigame(minigame, chapter, level));
}

}  // namespace slots
