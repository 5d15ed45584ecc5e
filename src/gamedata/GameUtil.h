#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tolvane {
class TVEGameScreen;
}

namespace slots {

class CrossPromoGame;

// The blackboard on which screens, popups, machines and minigames tell each other what has
// happened, and the home of the session's small facts. For the main thread.
class GameUtil : public engine::Object {
public:
    using CrossPromoGames = std::vector<engine::Ref<CrossPromoGame>>;
    static constexpr int kInAppPackCount = 27;
    static constexpr int64_t kHourlyBonusSeconds = 3600;

    // Each flag is raised by one side and consumed by the other; a reset leaves them all alone.
    inline static bool shaderResetRequested = false;
    inline static bool loadingScreenActive = false;
    inline static bool enteredLobbyFromLoading = false;
    inline static bool welcomeBonusPending = false;
    inline static bool hourlyBonusPopUpRequested = false;
    // From the bonus trigger to its result popup; holds back level-up and achievement popups.
    inline static bool bonusRoundActive = false;
    // While the bonus game covers the machine.
    inline static bool isMiniGameActive = false;
    inline static bool bigWinPending = false;
    inline static bool bigWinClosed = false;
    // A level was gained during free spins, and its popup is still to be shown.
    inline static bool levelUpPending = false;
    // The balance was changed behind the machine's back, which then reloads it.
    inline static bool coinsChanged = false;
    // Level rewards earned during free spins, paid when the round ends.
    inline static int64_t deferredLevelRewards = 0;

    inline static int appRunCount = 0;
    // Spins towards the offer wall's goal of ten.
    inline static int offerSpinCount = 0;
    // The session whose activity was last reported.
    inline static int segmentedSessionCount = -1;

    static GameUtil* GetInstance();

    // "1,234,567"; empty for a negative amount.
    static std::string AddCommasInNumber(int64_t amount);
    // From 100,000 on "150.5K", "2.5M", "1.5B".
    static std::string NumberFormatter(int64_t amount);
    // From 1,000,000 on "1.234M", "2.147B".
    static std::string CoinFormatterForHUD(int64_t amount);
    // The local date as "2014-3-7".
    static std::string GetToday();

    // In design points.
    static void EnableClippingInRect(float x, float y, float width, float height);
    static void DisableClipping();

    // Starts a new bonus game and returns its first screen, for the caller to push.
    static engine::Ref<tolvane::TVEGameScreen> LoadMiniGame(const std::string& machineID,
                                                            int64_t bet);
    // No analytics service listens.
    static void LogGUIEvents(const std::string& /*event*/) {}

    // Makes the profile, the configuration and the heads-up display ready for a new login.
    void ResetAllGameData();
    void SetRelogin();
    bool IsReLogin() const { return reLogin_; }
    bool IsFBLogin() const { return fbLogin_; }
    void SetFBLogin(bool on) { fbLogin_ = on; }
    bool IsFBDataLoaded() const { return fbDataLoaded_; }
    void SetFBDataLoaded(bool loaded = true) { fbDataLoaded_ = loaded; }

    const std::string& GetMachineID() const { return machineID_; }
    void SetMachineID(std::string id) { machineID_ = std::move(id); }
    // The documents folder of the current machine's files.
    const std::string& GetAssetFolderPath() const { return assetFolderPath_; }
    void SetAssetFolderPath(std::string path) { assetFolderPath_ = std::move(path); }
    bool IsMachineAttributesLoaded() const { return machineAttributesLoaded_; }
    void SetMachineAttributesLoaded(bool loaded = true) { machineAttributesLoaded_ = loaded; }

    const std::string& GetDeviceID() const { return deviceID_; }
    void SetDeviceID(std::string id) { deviceID_ = std::move(id); }
    const std::string& GetDeviceType() const { return deviceType_; }
    void SetDeviceType(std::string type) { deviceType_ = std::move(type); }
    const std::string& GetDeviceResolution() const { return deviceResolution_; }
    void SetDeviceResolution(std::string text) { deviceResolution_ = std::move(text); }
    bool IsUsingiPhone5Resource() const { return tallScreenResources_; }
    void UsingiPhone5Resource(bool on) { tallScreenResources_ = on; }

    // An empty key is ignored.
    void SetAPNSDeviceKey(const std::string& key);
    std::string GetAPNSDeviceKey() const { return pushKeys_.empty() ? "" : pushKeys_.back(); }
    const std::vector<std::string>& APNSDeviceKeys() const { return pushKeys_; }

    int GetLobbyCameraX() const { return lobbyCameraX_; }
    void SetLobbyCameraX(int x) { lobbyCameraX_ = x; }
    int GetLobbyScreenOpenCount() const { return lobbyScreenOpenCount_; }
    void SetLobbyScreenOpenCount(int count) { lobbyScreenOpenCount_ = count; }
    int GetBigWinCount() const { return bigWinCount_; }
    void SetBigWinCount(int count) { bigWinCount_ = count; }
    int GetPurchaseScreenOpenCount() const { return purchaseScreenOpenCount_; }
    void SetPurchaseScreenOpenCount(int count) { purchaseScreenOpenCount_ = count; }

    // Whether the time of the last hourly bonus is known, and that time on the local clock.
    bool getSaveHourlyBonus() const { return hourlyBonusKnown_; }
    void setSaveHourlyBonus(bool known) { hourlyBonusKnown_ = known; }
    int64_t getLastBonusTime() const { return lastBonusTime_; }
    void setLastBonusTime(int64_t seconds) { lastBonusTime_ = seconds; }

    const CrossPromoGames& GetCrossPromoGames() const { return crossPromoGames_; }
    void SetCrossPromoGames(CrossPromoGames games);

    // Reads the coin packs' values anew from the game content; throws as that query does.
    const std::array<int, kInAppPackCount>& GetInAppPackValues();

private:
    static constexpr char kNoMachine[] = "default";

    GameUtil();
    ~GameUtil() override;

    void ResetInstance();

    std::string machineID_ = kNoMachine;
    std::string assetFolderPath_;
    bool machineAttributesLoaded_ = false;

    bool fbLogin_ = false;
    bool reLogin_ = false;
    bool fbDataLoaded_ = false;

    std::string deviceID_;
    std::string deviceType_;
    std::string deviceResolution_;
    bool tallScreenResources_ = false;
    std::vector<std::string> pushKeys_;

    int lobbyCameraX_ = 0;
    int lobbyScreenOpenCount_ = 0;
    int bigWinCount_ = 0;
    int purchaseScreenOpenCount_ = 0;

    std::atomic<bool> hourlyBonusKnown_ = false;
    std::atomic<int64_t> lastBonusTime_ = 0;

    CrossPromoGames crossPromoGames_;
    std::array<int, kInAppPackCount> inAppPackValues_{};
};

}  // namespace slots
