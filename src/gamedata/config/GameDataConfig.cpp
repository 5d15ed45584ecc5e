// What the operator has switched on, and the analytics settings.

#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/config/GameData.h"

namespace slots {

bool GameData::HasToShutDown() const { return Config().Int("shutDown") != 0; }
std::string GameData::halURL() const { return Config().Text("halURL"); }
std::string GameData::ambURL() const { return Config().Text("ambURL"); }
std::string GameData::corURL() const { return Config().Text("corURL"); }

// Tells whether the notice is due and, if so, refreshes the three texts to show with it.
bool GameData::IsMaintenanceMode() {
    bool inMaintenance = false;
    TryReading("the maintenance notice", [&] {
        // The server spells the key so.
        if (GameConfig().Number("maintanenceMode") == 0) return;
        maintenanceTitle_ = Config().Text("maintenanceTitle");
        maintenanceMessage_ = Config().Text("maintenanceMessage");
        maintenanceButtonTitle_ = Config().Text("maintenanceButtonTitle");
        // Set last, so a text that cannot be read leaves the answer at false.
        inMaintenance = true;
    });
    return inMaintenance;
}

bool GameData::HasToForceUpdate() {
    // Coming back to the foreground asks this too, perhaps before the game has loaded.
    if (!gameConfigDocument_.HasArrived()) return false;
    bool mustUpdate = false;
    // The flag is read after the texts, so a notice with a missing text forces no update. The
    // texts are refreshed even when the flag turns out to be 0.
    TryReading("the forced-update notice", [&] {
        forceUpdateTitle = Config().Text("forceUpdateTitle");
        forceUpdateMessage = Config().Text("forceUpdateMessage");
        forceUpdateButtonTitle = Config().Text("forceUpdateButtonTitle");
        mustUpdate = GameConfig().Number("forceUpdate") != 0;
    });
    return mustUpdate;
}

// The configuration's key comes first. If it is empty or cannot be read, the built-in key of the
// platform takes its place, and a platform other than these two gets an empty key.
std::string GameData::GetPlaynomicsKey() const {
    std::string key;
    TryReading("the analytics key", [&] { key = Config().Text("playnomicsKey"); });
    if (!key.empty()) return key;
    const std::string platform = tolvane::Misc().GetPlatform();
    if (platform == "iphone") return settings::kPlaynomicsKeyIPhone;
    if (platform == "android") return settings::kPlaynomicsKeyAndroid;
    return {};
}

// Nothing catches a read error here, so it reaches the caller and the earlier key stays.
void GameData::SetKontagentKey() { kontagentKey_ = Config().Text("kontagentKey"); }

std::string GameData::GetGoogleAnalyticsKey() const {
    std::string key = Config().Text("gaKey");
    // Each call also writes the key to the device's storage, an empty one included, although the
    // method is const and looks like a plain getter.
    tolvane::Misc().SaveString(stored_key::kAnalyticsKey, key);
    return key;
}

// The configuration's "inhouseAnalyticsKey" has no say in it.
std::string GameData::GetInHouseAnalyticsKey() const { return settings::kInHouseAnalyticsKey; }

std::string GameData::GetInHouseAnalyticsURL() const {
    return Config().Text("inhouseAnalyticsURL");
}

void GameData::SetDataToBeRemoved(bool toBeRemoved) {
    // Setter and getter take the same mutex, so the flag may be set on one thread and read on
    // another.
    const engine::Lock lock(removalMutex_);
    dataToBeRemoved_ = toBeRemoved;
}

bool GameData::GetDataToBeRemoved() const {
    const engine::Lock lock(removalMutex_);
    return dataToBeRemoved_;
}

}  // namespace slots
