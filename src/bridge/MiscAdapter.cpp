/*
 * Forwards most calls unchanged to the bridge functions, and adds work of its own in a few places:
 * it cuts alert texts to a bounded length, shortens the user id for support and builds the support
 * form's address. The feedback alert is a round trip. Its texts come from GameData, the player's
 * answer returns as a notification, and CustFeedbackResponse hands it to the player's profile and
 * stops observing. The single instance starts the shell's side when it is constructed, ahead of
 * any other call made through it.
 */
#include "bridge/MiscAdapter.h"

#include "Notifications.h"
#include "Settings.h"
#include "bridge/MiscManagerJni.h"
#include "engine/graphics/Texture2D.h"
#include "engine/system/Log.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace tolvane {
namespace {

constexpr size_t kSupportIdLength = 10;
// An alert wraps its text, but what the server writes in one can be of any length. Past this much,
// more than a phone's alert shows, it is cut, so that a text of any size costs the shell no more.
constexpr size_t kLongestAlertText = 1024;

// Cut before a character, never inside one.
std::string ForAlert(const std::string& text) {
    // The limit counts bytes, not characters. This early return also guarantees that text[end]
    // below exists, since the text is then longer than the limit.
    if (text.size() <= kLongestAlertText) return text;
    // `end` is the first byte to be dropped. UTF-8 continuation bytes have the form 10xxxxxx, so
    // the loop steps back until it stands on the start of a character. If a three-byte character
    // fills bytes 1023 to 1025, byte 1024 is a continuation and byte 1023 is not, so 1023 bytes
    // are kept.
    size_t end = kLongestAlertText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Support knows a player by the end of the user id.
std::string SupportId() {
    const std::string& id = slots::Player().GetUserID();
    // "player00001234" has 14 characters and gives "er00001234". An id of ten or fewer is returned
    // whole, an empty one stays empty. Without the size check the unsigned subtraction would wrap
    // round and substr would throw.
    return id.size() > kSupportIdLength ? id.substr(id.size() - kSupportIdLength) : id;
}

}  // namespace

MiscAdapter* MiscAdapter::GetInstance() {
    // Created on first use and never deleted, which is why the callback that captures `this` below
    // cannot outlive it.
    static auto* adapter = new MiscAdapter;
    return adapter;
}

MiscAdapter::MiscAdapter() { bridge::InitJni(); }

void MiscAdapter::SaveBoolean(const std::string& key, bool value) {
    bridge::SaveBooleanJni(key, value);
}

void MiscAdapter::SaveInteger(const std::string& key, int value) {
    bridge::SaveIntegerJni(key, value);
}

void MiscAdapter::SaveLong(const std::string& key, int64_t value) {
    bridge::SaveLongJni(key, value);
}

void MiscAdapter::SaveString(const std::string& key, const std::string& value) {
    bridge::SaveStringJni(key, value);
}

bool MiscAdapter::GetBoolean(const std::string& key, bool defaultValue) {
    return bridge::GetBooleanJni(key, defaultValue);
}

int MiscAdapter::GetInteger(const std::string& key, int defaultValue) {
    return bridge::GetIntegerJni(key, defaultValue);
}

int64_t MiscAdapter::GetLong(const std::string& key, int64_t defaultValue) {
    return bridge::GetLongJni(key, defaultValue);
}

std::string MiscAdapter::GetString(const std::string& key, const std::string& defaultValue) {
    engine::Log("dozuv JNI %s %s", key.c_str(), defaultValue.c_str());
    std::string value = bridge::GetStringJni(key, defaultValue);
    engine::Log("dozuv JNI return %s", value.c_str());
    return value;
}

std::string MiscAdapter::GetGameVersion() { return bridge::GetGameVersionJNI(); }

std::string MiscAdapter::GetGameVersionName() { return bridge::GetGameVersionNameJNI(); }

std::string MiscAdapter::GetDeviceID() { return bridge::GetDeviceIDJni(); }

std::string MiscAdapter::GetDeviceModel() { return bridge::GetDeviceModelJni(); }

bool MiscAdapter::IsConnectedToNetwork() { return bridge::IsConnectedToNetworkJni(); }

bool MiscAdapter::IsAppInstalled(const std::string& package) {
    return bridge::IsAppInstalledJni(package);
}

bool MiscAdapter::isMainThread() { return bridge::isMainThreadJni(); }

void MiscAdapter::KeepScreenOn(bool on) { bridge::KeepScreenOnJni(on); }

void MiscAdapter::OpenURL(const std::string& url) { bridge::OpenURLJni(url); }

void MiscAdapter::OpenFacebookPage(const std::string& pageId, const std::string& pageUrl) {
    bridge::OpenFacebookPageJni(pageId, pageUrl);
}

void MiscAdapter::ShowSupportWebView() {
    // For the id above the query becomes "appid=virod_android&uid=er00001234&ver=2.1". The values
    // are encoded one by one, because an "&" or "=" inside an id would otherwise be read as part
    // of the query's structure.
    bridge::ShowSupportTicketJni(
        engine::Format("%s?appid=%s_android&uid=%s&ver=2.1", settings::kSupportFormUrl,
                       bridge::PercentEncoded(settings::kApplicationId).c_str(),
                       bridge::PercentEncoded(SupportId()).c_str()));
}

void MiscAdapter::ShowWebView(const std::string& url) { bridge::ShowWebViewJni(url); }

void MiscAdapter::CrossPromoView(const std::string& url) { bridge::CrossPromoViewJni(url); }

void MiscAdapter::LikeScreenView(const std::string& url) { bridge::LikeScreenViewJni(url); }

void MiscAdapter::HideWebView() { bridge::HideWebViewJni(); }

// Sends the shortened id, the same one that the support form gets, so support sees one id for a
// player on both ways.
void MiscAdapter::ShowCustFeedBackMail() { bridge::ShowCustFeedBackMailJni(SupportId()); }

void MiscAdapter::HttpRequest(const std::string& name, const std::string& data) {
    bridge::HttpRequestJni(name, data);
}

void MiscAdapter::ShowAlert(const std::string& title, const std::string& message) {
    bridge::ShowAlertJni(ForAlert(title), ForAlert(message));
}

void MiscAdapter::ShowNativeForceUpdateAlert(const std::string& title, const std::string& message,
                                             const std::string& buttonText,
                                             const std::string& storeUrl) {
    // The three visible texts are cut, each on its own. The address is passed whole, because a
    // shortened one would no longer lead to the store page.
    bridge::ShowUpdateAlertJni(ForAlert(title), ForAlert(message), ForAlert(buttonText), storeUrl);
}

void MiscAdapter::ShowNativeCustFeedbackAlert() {
    // Needs at least four texts, in the order title, body, first button, second button; at()
    // throws when there are fewer.
    const bridge::Texts texts = slots::GameData::GetInstance()->parseCustomerMailData();
    // Observing starts before the alert opens, because the answer is posted from the shell, on any
    // thread, and would find no observer if it came first.
    observations_.Add(notification::kSendUserSupportMail,
                      [this](engine::Object* text) { CustFeedbackResponse(engine::TextOf(text)); });
    bridge::showNativeCustFeedbackAlertJni(ForAlert(texts.at(0)), ForAlert(texts.at(1)),
                                           ForAlert(texts.at(2)), ForAlert(texts.at(3)));
}

void MiscAdapter::CustFeedbackResponse(const std::string& text) {
    slots::Player().SetUserSupportDetails(text);
    // Ends what ShowNativeCustFeedbackAlert began. A further answer is not sent on until the alert
    // is opened again.
    observations_.Remove(notification::kSendUserSupportMail);
}

void MiscAdapter::SetLocalNotificationForHourlyBonus() {
    bridge::SetLocalNotificationForHourlyBonusJni();
}

void MiscAdapter::SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds) {
    bridge::SetLocalNotificationForHourlyBonusWithTimeRemainingJni(seconds);
}

void MiscAdapter::CancelAllLocalNotification() { bridge::CancelAllLocalNotificationJni(); }

void MiscAdapter::DownloadSlotImages(const std::vector<std::string>& urls,
                                     const std::vector<std::string>& versions) {
    bridge::DownloadSlotImagesJni(urls, versions);
}

engine::Ref<engine::Texture2D> MiscAdapter::GetImageFromPath(const std::string& path) {
    // Decoded by the engine itself, with no call to the shell.
    return engine::Texture2D::FromFile(path);
}

}  // namespace tolvane
