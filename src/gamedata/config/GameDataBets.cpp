// The steps of the bet per line and of the line count. The ids of both tables count from 1.

#include <algorithm>

#include "framework/services/json/JsonError.h"
#include "gamedata/Limits.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

constexpr char kBetAmounts[] = "betamount";
constexpr char kBetLines[] = "betline";

// Both readers pass the content's number through the game's own limits, so a step read here may
// differ from the raw table.
int BetOf(const Row& step) { return limits::kBetPerLine.Hold(step.Int("coins")); }

int LinesOf(const Row& step) { return limits::kLines.Hold(step.Int("lines")); }

// The step after the one whose `member` is `value`; nothing after the last or an unknown one.
std::optional<Row> StepAfter(const Table& steps, const char* member, int value) {
    // The index counts from 0 and the ids from 1. In a table of 3 rows, the row with id 3 is the
    // last and has no step after it, while id 2 sits at index 1 and leads to index 2.
    const auto index = steps.IndexOf(Where(member, value));
    if (!index || steps[*index].Int("id") == steps.size()) return std::nullopt;
    return steps[*index + 1];
}

}  // namespace

int GameData::GetMinBetAmount() const { return BetOf(Content(kBetAmounts)[0]); }

// Goes round: past the last step, or where the next one is still locked, it starts again at the
// smallest bet. With steps 1, 2, 5 and the 5 unlocked at level 4, a bet of 2 becomes 5 at level 4
// but 1 at level 3.
int GameData::GetBetAmount(int amount) const {
    const auto next = StepAfter(Content(kBetAmounts), "coins", amount);
    const bool unlocked = next && Player().GetLevel() >= next->Int("unlockLevel");
    return unlocked ? BetOf(*next) : GetMinBetAmount();
}

// One step below the highest that the player has unlocked.
int GameData::GetDefaultBetAmount() const {
    constexpr int kStepsBack = 2;
    const Table steps = Content(kBetAmounts);
    const int level = Player().GetLevel();
    const auto isLocked = [level](const Row& step) { return step.Int("unlockLevel") > level; };
    // The search starts at index 2, so a hit can never lead to a negative index below. If index 4
    // is the first locked step, index 3 is the highest unlocked and index 2 is the answer.
    const int firstLocked = steps.IndexOf(isLocked, kStepsBack).value_or(steps.size());
    return BetOf(steps[firstLocked - kStepsBack]);
}

int GameData::defaultBetAmount() {
    const std::vector<BetAmount>& steps = BetAmounts();
    const int64_t balance = Player().GetTotalCoins();
    // Relies on `coinRequired` rising through the table. If the first step is already too high,
    // the index becomes -1, which getBetAmountForIndex raises to 0.
    const auto tooHigh = std::ranges::find_if(
        steps, [balance](const BetAmount& step) { return step.coinRequired > balance; });
    return getBetAmountForIndex(static_cast<int>(tooHigh - steps.begin()) - 1);
}

// True only if some step unlocks at exactly this level. With steps at levels 5 and 10, level 7
// gives false.
bool GameData::IsBetAmountUnlocked(int level) const {
    return Content(kBetAmounts).Find(Where("unlockLevel", level)).has_value();
}

void GameData::parseBetAmounts() {
    // Filled apart from the member, so an entry that throws leaves `betAmounts_` unset and the
    // next BetAmounts() reads the table again.
    std::vector<BetAmount> steps;
    for (const Row& step : Content(kBetAmounts)) {
        steps.push_back({BetOf(step), step.Int("unlockLevel"), step.Coins("coinRequired")});
    }
    betAmounts_ = std::move(steps);
}

const std::vector<BetAmount>& GameData::BetAmounts() {
    if (!betAmounts_) parseBetAmounts();
    return *betAmounts_;
}

// An amount that matches no step counts as the first step, index 0.
int GameData::getIndexOfAmount(int amount) {
    const std::vector<BetAmount>& steps = BetAmounts();
    const auto step = std::ranges::find(steps, amount, &BetAmount::coins);
    return step != steps.end() ? static_cast<int>(step - steps.begin()) : 0;
}

int GameData::getBetAmountForIndex(int index) {
    const std::vector<BetAmount>& steps = BetAmounts();
    if (steps.empty()) throw TVEJson::JsonNull("there are no bet amounts");
    return steps[std::clamp(index, 0, static_cast<int>(steps.size()) - 1)].coins;
}

int GameData::getNextBetIndex(int index, int level) {
    const std::vector<BetAmount>& steps = BetAmounts();
    // The signed size matters: index -1 stands before the first step, and compared with an
    // unsigned size it would turn into a huge number. With 4 steps, index 2 may move on to 3, and
    // 3 stays.
    const bool hasNext = index >= -1 && index < std::ssize(steps) - 1;
    return hasNext && level >= steps[index + 1].unlockLevel ? index + 1 : index;
}

// Stops at the first step: 3 gives 2, while 1, 0 and negative numbers give 0.
int GameData::getPrevBetIndex(int index) const { return std::max(index, 1) - 1; }

int GameData::GetMaxBetLine() const { return LinesOf(Content(kBetLines).Last()); }

int GameData::GetBetLines(int lines) const {
    const Table steps = Content(kBetLines);
    return LinesOf(StepAfter(steps, "lines", lines).value_or(steps[0]));
}

// Unlike GetBetLines, this does not go round: the last step and an unknown line count come back
// unchanged.
int GameData::IncrementBetLines(int lines) const {
    const Table steps = Content(kBetLines);
    const auto index = steps.IndexOf([&](const Row& step) {
        return step.Int("lines") == lines && step.Int("id") < steps.size();
    });
    return index ? LinesOf(steps[*index + 1]) : lines;
}

int GameData::DecrementBetLines(int lines) const {
    const Table steps = Content(kBetLines);
    const auto index = steps.IndexOf(
        [&](const Row& step) { return step.Int("lines") == lines && step.Int("id") > 0; });
    return index ? LinesOf(steps[*index - 1]) : lines;
}

}  // namespace slots
