#pragma once

#include <string>

#include "gamedata/profile/Totals.h"

namespace slots {

// Totals that the device keeps, and whether the server may still lack them.
struct KeptTotals {
    Totals totals;
    bool unsent = false;

    // Whether they hold progress that the record's lack.
    bool IsAheadOf(const Totals& record) const;
};

// What the device keeps of one player's progress when the server could not be told.
class OfflineStore {
public:
    explicit OfflineStore(std::string userID) : userID_(std::move(userID)) {}

    void SaveTotals(const Totals& totals) const;
    void SaveAchievements(const std::string& text) const;
    // What was never saved is taken from `current`.
    Totals SavedTotals(const Totals& current) const;
    std::string SavedAchievements(const std::string& current) const;

    // Whether any progress is kept here.
    bool HasSaved() const;
    // From a save until the server has stored totals that are as new.
    bool HasUnsentTotals() const;
    void MarkTotalsSent() const;
    KeptTotals Kept() const { return {SavedTotals({}), HasUnsentTotals()}; }
    bool IsAheadOf(const Totals& record) const { return Kept().IsAheadOf(record); }

private:
    std::string Key(const char* name) const { return userID_ + '_' + name; }

    std::string userID_;
};

}  // namespace slots
