/*
 * Gives every method of the shell's MiscManager that the game uses a typed C++ function. Data
 * takes two ways back. Values the shell can give at once, such as stored keys and device facts,
 * are the result of the call itself. Whatever takes time, such as a typed answer, a downloaded
 * icon or an HTTP reply, comes later through the callbacks, which post it as a notification. No
 * state is kept here.
 */
#include "bridge/MiscManagerJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {
namespace {

// Written with slashes, as JNI names classes. The object is a compile-time constant, so defining
// it does not touch the Java side.
constexpr engine::ShellClass kMisc("com/dudezizidare/Virod/MiscManager");

}  // namespace

// Called from MiscAdapter's constructor, and so once, before anything else that goes through the
// adapter.
void InitJni() { kMisc.Call("Init"); }

// Not reached through MiscAdapter alone: nativeCrossPromoCallBack calls it directly, on whatever
// thread the shell chose.
void SaveBooleanJni(const std::string& key, bool value) { kMisc.Call("SaveBoolean", key, value); }

void SaveIntegerJni(const std::string& key, int value) { kMisc.Call("SaveInteger", key, value); }

// For values that may outgrow an int. A time in milliseconds since 1970, for one, is far above
// 2147483647 and would not fit SaveIntegerJni.
void SaveLongJni(const std::string& key, int64_t value) { kMisc.Call("SaveLong", key, value); }

void SaveStringJni(const std::string& key, const std::string& value) {
    kMisc.Call("SaveString", key, value);
}

// The default is an argument for the shell and is not applied on this side. A call that never
// reaches the shell therefore gives false even when `defaultValue` is true; the getters below
// follow the same pattern.
bool GetBooleanJni(const std::string& key, bool defaultValue) {
    return kMisc.Call<bool>("GetBoolean", key, defaultValue);
}

int GetIntegerJni(const std::string& key, int defaultValue) {
    return kMisc.Call<int>("GetInteger", key, defaultValue);
}

int64_t GetLongJni(const std::string& key, int64_t defaultValue) {
    return kMisc.Call<int64_t>("GetLong", key, defaultValue);
}

std::string GetStringJni(const std::string& key, const std::string& defaultValue) {
    return kMisc.Call<std::string>("GetString", key, defaultValue);
}

// The version code comes as text. Convert it before comparing, since as text "10" sorts before
// "9".
std::string GetGameVersionJNI() { return kMisc.Call<std::string>("GetVersionCode"); }

std::string GetGameVersionNameJNI() { return kMisc.Call<std::string>("GetVersionName"); }

std::string GetDeviceIDJni() { return kMisc.Call<std::string>("GetDeviceID"); }

std::string GetDeviceModelJni() { return kMisc.Call<std::string>("GetDeviceModel"); }

bool IsConnectedToNetworkJni() { return kMisc.Call<bool>("IsConnectedToNetwork"); }

bool IsAppInstalledJni(const std::string& package) {
    return kMisc.Call<bool>("IsAppInstalled", package);
}

bool isMainThreadJni() { return kMisc.Call<bool>("isMainThread"); }

void KeepScreenOnJni(bool on) { kMisc.Call("KeepScreenOn", on); }

void OpenURLJni(const std::string& url) { kMisc.Call("OpenURL", url); }

void OpenFacebookPageJni(const std::string& pageId, const std::string& pageUrl) {
    kMisc.Call("OpenFacebookPage", pageId, pageUrl);
}

void ShowWebViewJni(const std::string& url) { kMisc.Call("ShowWebView", url); }

// The reward does not come back from this call. The shell reports it through
// nativeCrossPromoCallBack.
void CrossPromoViewJni(const std::string& url) { kMisc.Call("ShowCrossPromo", url); }

void ShowSupportTicketJni(const std::string& url) { kMisc.Call("ShowSupportTicket", url); }

void LikeScreenViewJni(const std::string& url) { kMisc.Call("ShowLikeScreen", url); }

void HideWebViewJni() { kMisc.Call("HideWebView"); }

void ShowLoaderJni() { kMisc.Call("ShowLoader"); }

void HideLoaderJni() { kMisc.Call("HideLoader"); }

void ShowSearchJni() { kMisc.Call("ShowSearch"); }

void HideSearchJni() { kMisc.Call("HideSearch"); }

void ShowAlertJni(const std::string& title, const std::string& message) {
    kMisc.Call("ShowAlert", title, message);
}

// All four arguments are strings matched by position, so the compiler will not notice two of them
// swapped.
void ShowUpdateAlertJni(const std::string& title, const std::string& message,
                        const std::string& buttonText, const std::string& storeUrl) {
    kMisc.Call("ShowUpdateAlert", title, message, buttonText, storeUrl);
}

void showNativeCustFeedbackAlertJni(const std::string& title, const std::string& body,
                                    const std::string& firstButton,
                                    const std::string& secondButton) {
    kMisc.Call("UserSupportDialogueBox", title, body, firstButton, secondButton);
}

// MiscAdapter passes the support id here, at most the last ten characters of the user id.
void ShowCustFeedBackMailJni(const std::string& userId) {
    kMisc.Call("ShowCustFeedEmailUI", userId);
}

void ShowEmailUIJni() { kMisc.Call("ShowEmailUI"); }

void ShowMessageUIJni() { kMisc.Call("ShowMessageUI"); }

bool IsMessagingSupportedJni() { return kMisc.Call<bool>("IsMessagingSupported"); }

void SetLocalNotificationForHourlyBonusJni() { kMisc.Call("SetLocalNotificationForHourlyBonus"); }

void SetLocalNotificationForHourlyBonusWithTimeRemainingJni(int seconds) {
    kMisc.Call("SetLocalNotificationForHourlyBonusWithTimeRemaining", seconds);
}

void CancelAllLocalNotificationJni() { kMisc.Call("CancelAllLocalNotification"); }

// Returns no paths. nativeIconImageCallBack reports an icon's path when it has arrived.
void DownloadSlotImagesJni(const Texts& urls, const Texts& versions) {
    kMisc.Call("DownloadImages", urls, versions);
}

// `name` makes the round trip: nativeHttpRequestCallBack gets a name back with the data and posts
// under it, so the observer has to be registered under the same text.
void HttpRequestJni(const std::string& name, const std::string& data) {
    kMisc.Call("HttpRequest", name, data);
}

void RemoveFileJni(const std::string& path) { kMisc.Call("RemoveFile", path); }

}  // namespace bridge
