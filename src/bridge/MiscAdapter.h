#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/services/Observations.h"

namespace engine {
class Texture2D;
}

namespace tolvane {

// The game's door to the shell's key-value store, device facts, pages, alerts and reminders.
// For the main thread. A call that cannot reach the shell gives false, 0 or an empty text.
class MiscAdapter : public engine::Object {
public:
    static MiscAdapter* GetInstance();

    // Key-value store
    void SaveBoolean(const std::string& key, bool value);
    void SaveInteger(const std::string& key, int value);
    void SaveLong(const std::string& key, int64_t value);
    void SaveString(const std::string& key, const std::string& value);
    bool GetBoolean(const std::string& key, bool defaultValue);
    int GetInteger(const std::string& key, int defaultValue);
    int64_t GetLong(const std::string& key, int64_t defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);

    // Device and application
    std::string GetGameVersion();
    std::string GetGameVersionName();
    std::string GetDeviceID();
    std::string GetDeviceModel();
    std::string GetPlatform() { return "android"; }
    bool IsConnectedToNetwork();
    bool IsAppInstalled(const std::string& package);
    bool isMainThread();
    void KeepScreenOn(bool on);

    // Pages and forms
    void OpenURL(const std::string& url);
    void OpenFacebookPage(const std::string& pageId, const std::string& pageUrl);
    void ShowSupportWebView();
    void ShowWebView(const std::string& url);
    void CrossPromoView(const std::string& url);
    void LikeScreenView(const std::string& url);
    void HideWebView();
    void ShowCustFeedBackMail();
    // The reply arrives as a notification called `name`.
    void HttpRequest(const std::string& name, const std::string& data);

    // Alerts
    void ShowAlert(const std::string& title, const std::string& message);
    void ShowNativeForceUpdateAlert(const std::string& title, const std::string& message,
                                    const std::string& buttonText, const std::string& storeUrl);
    // What the player types comes back through `CustFeedbackResponse` and goes to the server.
    void ShowNativeCustFeedbackAlert();
    void CustFeedbackResponse(const std::string& text);

    // Reminders
    void SetLocalNotificationForHourlyBonus();
    void SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds);
    void CancelAllLocalNotification();

    // Each icon that arrives is announced by `notification::kGotSlotIconImage` with its path.
    void DownloadSlotImages(const std::vector<std::string>& urls,
                            const std::vector<std::string>& versions);
    // A texture of the caller's own; null when the file cannot be decoded.
    engine::Ref<engine::Texture2D> GetImageFromPath(const std::string& path);

    // Without effect on this platform
    std::string GetIdentifierForVendor() { return {}; }
    std::string GetAdvertisingIdentifier() { return {}; }
    void ShowLoader() {}
    void HideLoader() {}
    void ShowSearch() {}
    void HideSearch() {}
    void ShowAchievement() {}
    void ShowLeaderboard() {}
    bool checkForSubmission(int /*value*/) { return true; }

private:
    MiscAdapter();

    Observations observations_;
};

// Shorthand for the shared adapter: `Misc().SaveBoolean(key, true)`.
inline MiscAdapter& Misc() { return *MiscAdapter::GetInstance(); }

}  // namespace tolvane
