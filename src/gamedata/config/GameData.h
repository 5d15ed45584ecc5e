#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/system/Mutex.h"
#include "gamedata/config/BetAmount.h"
#include "gamedata/config/DailyCountdown.h"
#include "gamedata/config/FreeSpinRule.h"
#include "gamedata/config/MachineCatalogue.h"
#include "gamedata/config/PayTable.h"
#include "gamedata/config/ServerDocument.h"

namespace slots {

// What the game server says about the game: its configuration, its content and its machines.
// It asks for them, keeps the last good reply of each, and answers typed questions from those.
//
// From the line that says so on, its operations throw `TVEJson::JsonError` when their document
// has not arrived or lacks what they read. No other operation throws. Main thread only.
class GameData : public engine::Object {
public:
    static GameData* GetInstance();
    // Forgets the bonuses and cached answers of this login. Documents and machines stay.
    static void ResetInstance();
    // Destroys the instance; the next `GetInstance` builds a new one.
    static void ForceResetInstance();

    GameData();
    ~GameData() override;

    // Requests. Each of the first six posts its `notification::kClient…` name once answered.
    void GetGameConfig();
    void GetGameData();
    void GetMachineConfig();
    void GetCrossPromo();
    void DoBonusSpinCall(const std::string& place);
    void GetGameDataVersion();
    void GetDailyBrimhaulServerTime();
    void ResetDailyBrimhaulTime();
    // Abandons the requests that the loading screen waits for.
    void PurgeGameDataDataConnections();

    // Replies, each the whole text. One that cannot be read is logged and changes nothing.
    void GetGameConfigResponse(const std::string& reply);
    void GetGameDataResponse(const std::string& reply);
    void GetMachineConfigResponse(const std::string& reply);
    void GetCrossPromoResponse(const std::string& reply);
    void DoBonusSpinCallResponse(const std::string& reply);
    void GetGameDataVersionResponse(const std::string& reply);
    void GetDailyBrimhaulTimeResponse(const std::string& reply);
    void ResetDailyBrimhaulTimeResponse(const std::string& reply);
    const std::string& GetContentDataVersion() const { return contentDataVersion_; }

    // The daily bonus; times are in seconds.
    int64_t UpdateDailyBrimhaulRemainingTime() { return dailyCountdown_.Update(); }
    int64_t GetDailyBrimhaulRemainingTime() const { return dailyCountdown_.remaining(); }
    bool IsDailyBrimhaulSyncInProgress() const { return dailyCountdown_.syncInProgress(); }
    bool IsDailyBrimhaulActive() const { return dailySpinActive_; }
    bool IsFirstVisitBonusActive() const { return firstVisitBonus_; }
    void ResetBonuses() { dailySpinActive_ = firstVisitBonus_ = false; }

    // The machine catalogue. Each reply replaces the machines and empties the icon paths.
    int GetNumberOfMachines() const { return catalogue_.count(); }
    const std::vector<MachineAttributes>& GetMachines() const { return catalogue_.machines(); }
    // Null outside the catalogue.
    MachineIcon* GetMachineIconAtIndex(int index) const { return catalogue_.Icon(index); }
    std::string GetMachineName(int index) const { return catalogue_.Name(index); }
    std::vector<std::string> GetMachineNameArray() const { return catalogue_.Names(); }
    // Where the icon of the machine at `index` is stored; empty until it has been downloaded.
    std::string GetMachineIconPath(int index) const { return catalogue_.IconPath(index); }
    // In the order of arrival, which is also the order that `LoadIconImage` counts in.
    const std::vector<std::string>& GetMachineIconPathArray() const { return catalogue_.paths(); }
    void LoadIconImage(int pathIndex) { catalogue_.LoadIconImage(pathIndex); }

    // Configuration. The first two keep the texts of their notice, and are false without them.
    bool IsMaintenanceMode();
    bool HasToForceUpdate();
    const std::string& GetMaintenanceModeTitle() const { return maintenanceTitle_; }
    const std::string& GetMaintenanceModeMsg() const { return maintenanceMessage_; }
    const std::string& GetMaintenanceModeButton() const { return maintenanceButtonTitle_; }
    std::string forceUpdateTitle;
    std::string forceUpdateMessage;
    std::string forceUpdateButtonTitle;

    // Levels and achievements.
    int GetMaxLevel() const { return maxLevel_; }
    bool IsLevelMax(int level) const { return level == maxLevel_; }
    int GetAchievementCount() const { return achievementCount_; }

    // The pay table (a row per symbol, column c for a run of c + 1) and free spins.
    int getPayTableValue(int row, int column) const { return payTable_.At(row, column); }
    void setCustomPayTableValue(int row, int column, int pay) { payTable_.Set(row, column, pay); }
    int GetFreeSpinMultiplier(int symbolCount) const;

    // Bonuses, feed stories and texts.
    int64_t GetWelcomeBonusAmount() const;
    std::string MakeReplacements(std::string text) const;
    std::string GetFacebookLink() const;

    // Coin packs and analytics.
    int GetOutOfCoinsPackID();
    void SetCoinsRequiredForPacks(const std::vector<std::string>& /*names*/, int /*count*/) {}
    void GetDONPurchasePackName(int /*index*/) {}
    std::string GetPlaynomicsKey() const;
    std::string GetInHouseAnalyticsKey() const;
    const std::string& GetKontagentKey() const { return kontagentKey_; }
    void SetDataToBeRemoved(bool toBeRemoved);
    bool GetDataToBeRemoved() const;

    // Everything from here on throws.

    // Configuration.
    bool HasToShutDown() const;
    std::string halURL() const;
    std::string ambURL() const;
    std::string corURL() const;

    // Bets per line and line counts.
    int GetMinBetAmount() const;
    int GetBetAmount(int amount) const;  // The next unlocked step, else the first.
    int GetDefaultBetAmount() const;     // By the player's level.
    int defaultBetAmount();              // By the player's balance.
    bool IsBetAmountUnlocked(int level) const;
    void parseBetAmounts();
    int getIndexOfAmount(int amount);
    int getBetAmountForIndex(int index);  // An index outside the steps reads the nearest one.
    int getNextBetIndex(int index, int level);
    int getPrevBetIndex(int index) const;
    int GetMaxBetLine() const;
    int GetDefaultBetLine() const { return GetMaxBetLine(); }
    int GetBetLines(int lines) const;  // The next count, wrapping to the first.
    int IncrementBetLines(int lines) const;
    int DecrementBetLines(int lines) const;

    // Levels and achievements.
    int GetLevel(int xp) const;              // 0 past the table.
    std::string GetLevelName(int xp) const;  // "Stowaway" past the table.
    int GetPlayerLevel(int xp) const;        // The maximum level past the table.
    std::string GetPlayerLevelName(int xp) const;
    int GetLevelLimit(int level) const;  // The experience at which the level starts.
    int64_t GetRewardCoins(int index) const;
    void SetAchievementCount();

    // The pay table and free spins.
    void SetPayTableValues();
    std::vector<std::string> GetBonusPayoutValue() const;
    const std::vector<FreeSpinRule>& GetFreeSpinValues();  // Valid until new content or a reset.
    const std::map<std::string, std::vector<int>>& GetReelStripValues();

    // Bonuses.
    int64_t GetHourlyBonusAmount() const;
    std::vector<std::string> GetScratcherValues() const;
    int64_t GetIncentiveAmount(const std::string& id) const;

    // Feed stories and texts.
    engine::Ref<engine::Dictionary> GetFeed(const std::string& id) const;  // Empty if unknown.
    std::string GetFeedIdForAchievement(const std::string& id) const;
    std::string GetFeedTitle(const std::string& id) const;
    std::vector<std::string> parseCustomerMailData() const;  // Title, body and two buttons.

    // The bonus games' tables; a missing row gives nothing.
    std::vector<std::string> GetSplitMinigamePayouts(int level) const;
    std::vector<std::string> GetSplitMinigamePurchasePayouts(int level) const;
    int GetSplitMinigameAdvanceTokenPayout(int level) const;
    std::string GetSplitMinigameMessage(int level) const;
    bool GetIsTotalBetAmountForSplitMinigame(int level) const;
    std::vector<std::string> GetMinigamePayouts(int minigame, int chapter, int level) const;
    std::vector<std::string> GetMinigamePurchasePayouts(int minigame, int chapter, int level) const;
    int GetMinigameAdvanceTokenPayout(int minigame, int chapter, int level) const;
    std::string GetMinigameMessage(int minigame, int chapter, int level) const;
    bool GetIsTotalBetAmountForMinigame(int minigame, int chapter, int level) const;

    // Unlock rules; 0 for a machine that has none.
    int GetMachineUnlockingLevel(const std::string& machineID) const;
    int64_t GetMachineUnlockingCoins(const std::string& machineID) const;
    int GetLimitedTimeMachineUnlockStatus(const std::string& machineID) const;

    // Segmentation weights (-1 for an unknown action) and placements.
    float GetMonetizationWeightage(const std::string& action) const;
    float GetViralityWeightage(const std::string& action) const;
    float GetActivityWeightage(const std::string& action) const;
    float GetCoinPurchaseMonetizationWeightage() const;
    float GetInviteViralityWeightage() const;
    float GetPublishViralityWeightage() const;
    float GetLogGameActivityWeightage() const;
    float GetPlaySessionActivityWeightage() const;
    bool ShouldShowPlacement(const std::string& sdk, const std::string& placement,
                             bool& oncePerSession) const;
    void initLikePlacements();
    bool showLikeAfterPurchase();
    bool showLikeAfterBigWin();

    // Coin packs and analytics.
    std::vector<std::string> GetInAppCoinPacks() const;
    std::vector<std::string> GetInAppCoinPackNames() const;
    std::vector<std::string> GetAnalyticsLoggingPrice() const;
    std::string GetInAppPackPrice(const std::string& name) const;  // Whatever the letter case.
    std::string GetDONPackPriceInDollars(const std::string& name) const;
    float GetUSDForRevenueTrackingInCents(int index) const;
    void SetKontagentKey();
    std::string GetGoogleAnalyticsKey() const;
    std::string GetInHouseAnalyticsURL() const;

private:
    // The operations are defined by family, in the GameData….cpp files beside this one.
    struct Calls;

    Row GameConfig() const { return gameConfigDocument_.Result().Child("gameConfig"); }
    Row Config() const { return GameConfig().Child("config"); }
    Table Content(const char* name) const {
        return gameContentDocument_.Result().Child("content").List(name);
    }
    std::optional<Row> LevelAt(int xp) const;
    Row TopLevel() const;
    std::optional<Row> SplitMinigameRow(int level) const;
    std::optional<Row> MinigameRow(int minigame, int chapter, int level) const;
    std::optional<Row> UnlockRule(const std::string& machineID) const;
    float Weightage(const std::string& action, const char* factor) const;
    const std::vector<BetAmount>& BetAmounts();
    bool ShowsLikeAfter(const std::string& source);
    void ForgetCachedAnswers();

    std::unique_ptr<Calls> calls_;
    ServerDocument gameConfigDocument_;
    ServerDocument gameContentDocument_;
    MachineCatalogue catalogue_;
    DailyCountdown dailyCountdown_;
    PayTable payTable_;
    std::string contentDataVersion_;
    int maxLevel_ = 0;
    int achievementCount_ = 0;
    bool dailySpinActive_ = false;
    bool firstVisitBonus_ = false;
    std::string maintenanceTitle_;
    std::string maintenanceMessage_;
    std::string maintenanceButtonTitle_;
    std::string kontagentKey_;

    std::optional<std::vector<BetAmount>> betAmounts_;
    std::optional<std::vector<FreeSpinRule>> freeSpinRules_;
    std::optional<int> outOfCoinsPackID_;
    std::map<std::string, std::vector<int>> reelStrips_;
    std::map<std::string, bool> likePlacements_;

    mutable engine::Mutex removalMutex_;
    bool dataToBeRemoved_ = false;
};

}  // namespace slots
