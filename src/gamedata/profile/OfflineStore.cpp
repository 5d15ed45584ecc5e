/*
 * Writes a player's totals and achievements to the device and reads them back, under keys that
 * begin with the user id, so that players on one device stay apart. The table of record fields
 * decides which totals are stored and how each becomes text. SaveTotals raises the unsent mark and
 * MarkTotalsSent lowers it; the saved values themselves stay.
 */
#include "gamedata/profile/OfflineStore.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/profile/RecordFields.h"

namespace slots {

using tolvane::Misc;

void OfflineStore::SaveTotals(const Totals& totals) const {
    Misc().SaveInteger(Key(stored_key::kSavedXp), totals.xp);
    for (const auto& total : record_field::kTotals) {
        if (total.savedName) Misc().SaveString(Key(total.savedName), total.write(totals));
    }
    // Written after the totals, so that the mark does not go up before the values it speaks for.
    Misc().SaveBoolean(Key(stored_key::kSavedTotalsUnsent), true);
}

void OfflineStore::SaveAchievements(const std::string& text) const {
    Misc().SaveString(Key(stored_key::kSavedAchievements), text);
}

Totals OfflineStore::SavedTotals(const Totals& current) const {
    Totals saved{.xp = Misc().GetInteger(Key(stored_key::kSavedXp), current.xp)};
    for (const auto& total : record_field::kTotals) {
        if (!total.savedName) continue;
        // The current value, as text, is the default: a total with no saved entry reads back as
        // the current one.
        total.read(saved, Misc().GetString(Key(total.savedName), total.write(current)));
    }
    return saved;
}

std::string OfflineStore::SavedAchievements(const std::string& current) const {
    return Misc().GetString(Key(stored_key::kSavedAchievements), current);
}

// The empty default tells achievements that were never saved from a stored set, which is at least
// "{}". The totals count only while they are unsent.
bool OfflineStore::HasSaved() const { return HasUnsentTotals() || !SavedAchievements("").empty(); }

bool OfflineStore::HasUnsentTotals() const {
    return Misc().GetBoolean(Key(stored_key::kSavedTotalsUnsent), false);
}

void OfflineStore::MarkTotalsSent() const {
    if (HasUnsentTotals()) Misc().SaveBoolean(Key(stored_key::kSavedTotalsUnsent), false);
}

bool KeptTotals::IsAheadOf(const Totals& record) const {
    // Experience decides first, then spins, and coins only on a tie of both. With 500 xp against
    // 480 the kept totals are ahead even with fewer coins; with equal xp and spins, 900 coins
    // against 700 count only if unsent.
    if (totals.xp != record.xp) return totals.xp > record.xp;
    if (totals.totalSpins != record.totalSpins) return totals.totalSpins > record.totalSpins;
    // A bonus brings coins without a spin, so only the mark tells it from an outdated save.
    return unsent && totals.totalCoins > record.totalCoins;
}

}  // namespace slots
