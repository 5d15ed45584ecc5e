/*
 * Keeps debts to the player in the device's store, with nothing cached in the object, so that
 * separate objects for the same user id see the same debts. Coins are held per source and summed
 * on reading, achievements as one id set, and popup news as single values. Taking coins or an
 * achievement removes the debt from the store, so the caller has to pay what it took.
 */
#include "gamedata/profile/OwedToPlayer.h"

#include <algorithm>
#include <utility>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/IdSetText.h"
#include "gamedata/profile/Progress.h"

namespace slots {
namespace {

using tolvane::Misc;
using Source = OwedToPlayer::Source;

// Coins and TakeCoins walk this table, and KeyOf dereferences what it finds in it, so each Source
// needs a row here.
constexpr std::pair<Source, const char*> kSourceKeys[] = {
    {Source::HeldWins, stored_key::kOwedHeldWins},
    {Source::Stake, stored_key::kOwedStake},
    {Source::BonusScore, stored_key::kOwedBonusScore},
    {Source::LevelRewards, stored_key::kOwedLevelRewards},
};

const char* KeyOf(Source source) {
    return std::ranges::find(kSourceKeys, source, &std::pair<Source, const char*>::first)->second;
}

}  // namespace

void OwedToPlayer::Set(Source source, int64_t coins) const {
    const std::string key = Key(KeyOf(source));
    // Most changes of a purse leave it as it was; the store need not hear of those.
    if (Misc().GetLong(key, 0) != coins) Misc().SaveLong(key, coins);
}

int64_t OwedToPlayer::Coins() const {
    int64_t coins = 0;
    for (const auto& [source, name] : kSourceKeys) {
        // The sum stops at the limit of the range instead of overflowing.
        coins = AddAmounts(coins, Misc().GetLong(Key(name), 0));
    }
    return coins;
}

int64_t OwedToPlayer::TakeCoins() const {
    // The sum has to be read before the loop sets the sources to 0. With 300 held and 200 staked
    // it returns 500, and a second call returns 0.
    const int64_t coins = Coins();
    for (const auto& [source, name] : kSourceKeys) Set(source, 0);
    return coins;
}

void OwedToPlayer::AddAchievement(const std::string& id) const {
    const std::string key = Key(stored_key::kOwedAchievements);
    const std::string owed = Misc().GetString(key, id_set::kEmpty);
    // A damaged text contains no id, so With starts a new set that holds just this one.
    if (!id_set::Contains(owed, id)) Misc().SaveString(key, id_set::With(owed, id));
}

bool OwedToPlayer::OwesAchievement(const std::string& id) const {
    const std::vector<std::string> owed = Achievements();
    return std::ranges::find(owed, id) != owed.end();
}

bool OwedToPlayer::TakeAchievement(const std::string& id) const {
    const std::vector<std::string> owed = Achievements();
    // An id that is not owed writes nothing and returns false, so a second take of the same id
    // does not earn a second reward.
    if (std::ranges::find(owed, id) == owed.end()) return false;

    // The set has no removal, so it is rebuilt without the id: taking a_17 from
    // {"a_17":1,"a_22":1} leaves {"a_22":1}.
    std::string rest = id_set::kEmpty;
    for (const std::string& other : owed) {
        if (other != id) rest = id_set::With(rest, other);
    }
    Misc().SaveString(Key(stored_key::kOwedAchievements), rest);
    return true;
}

void OwedToPlayer::SetLevelUp(int level) const {
    // Setting 0 once the popup has been shown clears the news; an unchanged level is not written
    // again.
    if (LevelUp() != level) Misc().SaveInteger(Key(stored_key::kOwedLevelUp), level);
}

int OwedToPlayer::LevelUp() const { return Misc().GetInteger(Key(stored_key::kOwedLevelUp), 0); }

void OwedToPlayer::SetUnlockedMachine(const std::string& machine) const {
    if (UnlockedMachine() != machine) {
        Misc().SaveString(Key(stored_key::kOwedUnlockedMachine), machine);
    }
}

std::string OwedToPlayer::UnlockedMachine() const {
    return Misc().GetString(Key(stored_key::kOwedUnlockedMachine), "");
}

// A text that the store has damaged counts as none.
std::vector<std::string> OwedToPlayer::Achievements() const {
    const std::string owed = Misc().GetString(Key(stored_key::kOwedAchievements), id_set::kEmpty);
    std::vector<std::string> ids;
    // This check also guards the next line, which dereferences the parsed value and asks for
    // member names, and both need a JSON object.
    if (!id_set::IsValid(owed)) return ids;
    for (const std::string& id : ParseJson(owed)->getMemberNames()) {
        // Members whose value is not a number are left out, in line with what Contains accepts.
        if (id_set::Contains(owed, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace slots
