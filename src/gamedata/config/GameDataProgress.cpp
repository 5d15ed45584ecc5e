// Levels, achievements and the machines that they unlock.

#include "gamedata/Limits.h"
#include "gamedata/config/GameData.h"

namespace slots {
namespace {

constexpr char kLevels[] = "levels";
constexpr char kNameBeyondTheTable[] = "Stowaway";

}  // namespace

// The first level takes no experience, and the last entry only says where the one before it ends.
std::optional<Row> GameData::LevelAt(int xp) const {
    const Table levels = Content(kLevels);
    const auto next =
        levels.IndexOf([xp](const Row& level) { return level.Int("xpRequired") > xp; }, 1);
    return next ? std::optional(levels[*next - 1]) : std::nullopt;
}

// Gives 0 for experience beyond the table, where GetPlayerLevel stays at the top level.
int GameData::GetLevel(int xp) const {
    const auto level = LevelAt(xp);
    return level ? level->Int("id") : 0;
}

std::string GameData::GetLevelName(int xp) const {
    const auto level = LevelAt(xp);
    return level ? level->Text("name") : kNameBeyondTheTable;
}

int GameData::GetPlayerLevel(int xp) const {
    return limits::kLevel.Hold(LevelAt(xp).value_or(TopLevel()).Int("id"));
}

std::string GameData::GetPlayerLevelName(int xp) const {
    return LevelAt(xp).value_or(TopLevel()).Text("name");
}

Row GameData::TopLevel() const {
    const Table levels = Content(kLevels);
    // The last entry is only an end mark, so the top level is the one before it: index 2 of 4. The
    // table needs at least two entries.
    return levels[levels.size() - 2];
}

// The experience at which this level itself begins, or 0 for an unknown id.
int GameData::GetLevelLimit(int level) const {
    const auto entry = Content(kLevels).Find(Where("id", level));
    return entry ? entry->Int("xpRequired") : 0;
}

// Takes a position in the table, counted from 0, and not a level's id as GetLevelLimit does.
int64_t GameData::GetRewardCoins(int index) const {
    return Content(kLevels)[index].Coins("rewardCoins");
}

void GameData::SetAchievementCount() { achievementCount_ = Content("achievements").size(); }

// If a machine has several rules, the last one counts. Without a rule the getters below give 0,
// which callers cannot tell from a rule that says 0.
std::optional<Row> GameData::UnlockRule(const std::string& machineID) const {
    return Content("unlockMachine").FindLast(Where("machine", machineID));
}

int GameData::GetMachineUnlockingLevel(const std::string& machineID) const {
    const auto rule = UnlockRule(machineID);
    return rule ? rule->Int("level") : 0;
}

int64_t GameData::GetMachineUnlockingCoins(const std::string& machineID) const {
    const auto rule = UnlockRule(machineID);
    return rule ? rule->Coins("coins") : 0;
}

int GameData::GetLimitedTimeMachineUnlockStatus(const std::string& machineID) const {
    const auto rule = UnlockRule(machineID);
    return rule ? rule->Int("unlockState") : 0;
}

}  // namespace slots
