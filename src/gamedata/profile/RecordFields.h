/*
 * Ties the record's field keys to the Totals struct through one table of converters, so that a
 * loop over kTotals can read or write the totals without naming them. UserBlob looks up its texts
 * by these keys and hands each to the converter of its entry. The keys are part of the stored
 * record: after a change to one, existing records look as if they lacked the field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "StoredKeys.h"
#include "engine/core/Text.h"
#include "gamedata/Limits.h"
#include "gamedata/profile/Totals.h"

// The keys of the record's fields that the game reads back.
namespace slots::record_field {

inline constexpr char kBlobVersion[] = "blobVersion";
inline constexpr char kJoiningDate[] = "joiningDate";
inline constexpr char kCoins[] = "coins";
inline constexpr char kXp[] = "xp";
inline constexpr char kAchievements[] = "achievements_";
inline constexpr char kMaxWin[] = "maxWin";
inline constexpr char kTotalFreeSpins[] = "totalFreespin";
inline constexpr char kTotalSpins[] = "totalSpin";
inline constexpr char kBonusRounds[] = "totalBonus";
inline constexpr char kLastBonusTime[] = "lastBonusTime";
inline constexpr char kMonetizationFactor[] = "monetization_factor";
inline constexpr char kViralityFactor[] = "virality_factor";
inline constexpr char kActivityFactor[] = "activity_factor";
inline constexpr char kMonetizationCount[] = "monetization_count";
inline constexpr char kViralityCount[] = "virality_count";
inline constexpr char kActivityCount[] = "activity_count";
inline constexpr char kCrossPromosShown[] = "crossPromosShown";
inline constexpr char kPushIDs[] = "pushids_";
inline constexpr char kDeviceIDs[] = "deviceids_";

// One of the totals as decimal text: under its key in the record, and under its name on the device.
struct Total {
    const char* key;
    // Null for xp, so a loop that saves or loads by this name has to skip that entry.
    const char* savedName;
    std::string (*write)(const Totals& totals);
    void (*read)(Totals& totals, const std::string& text);
};

inline void ReadNumber(const std::string& text, int& number) { number = engine::ToInt(text); }
inline void ReadNumber(const std::string& text, int64_t& number) {
    number = limits::kBalance.Hold(engine::ToInt64(text));
}

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers, which lets the table be constexpr. The member's type picks the ReadNumber overload: xp
// is an int, while maxWin is an int64_t and so passes through the balance limits.
template <auto member>
constexpr Total TotalIn(const char* key, const char* savedName) {
    return {key, savedName, [](const Totals& totals) { return std::to_string(totals.*member); },
            [](Totals& totals, const std::string& text) { ReadNumber(text, totals.*member); }};
}

// Each key needs a default in UserBlob's field groups too, because ReadTotals looks it up with
// at(), which throws on an unknown key.
inline constexpr Total kTotals[] = {
    TotalIn<&Totals::xp>(kXp, nullptr),  // The device keeps this one as an integer.
    TotalIn<&Totals::totalCoins>(kCoins, stored_key::kSavedTotalCoins),
    TotalIn<&Totals::maxWin>(kMaxWin, stored_key::kSavedMaxWin),
    TotalIn<&Totals::totalFreeSpins>(kTotalFreeSpins, stored_key::kSavedTotalFreeSpins),
    TotalIn<&Totals::totalSpins>(kTotalSpins, stored_key::kSavedTotalSpins),
    TotalIn<&Totals::bonusRounds>(kBonusRounds, stored_key::kSavedBonusRounds),
};

}  // namespace slots::record_field
