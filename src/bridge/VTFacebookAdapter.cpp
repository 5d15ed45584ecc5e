/*
 * Puts the game's social-network requests into the form the shell takes and forwards them to the
 * `VT...Jni` functions. Dictionaries become two parallel lists for stories and events, or one
 * query string for a custom graph call. Open Graph stories go through a shared path builder, and
 * the like button's position is converted from design points to screen pixels. No profile or
 * friend data is kept here, so each getter asks the shell anew.
 */
#include "bridge/VTFacebookAdapter.h"

#include "bridge/VTFacebookJni.h"
#include "framework/screen/EngineUtils.h"

namespace veltrano {
namespace {

using bridge::KeysOf;
using bridge::PercentEncoded;
using bridge::ValuesOf;

constexpr int kDesignPixelsPerPoint = 2;

// The two parts are encoded separately so that the "/" and ":" between them survive. "slots" and
// "win" give "me/slots:win", while a ":" inside either part becomes "%3A".
std::string GraphPath(const std::string& appNamespace, const std::string& action) {
    return "me/" + PercentEncoded(appNamespace) + ":" + PercentEncoded(action);
}

}  // namespace

VTFacebookAdapter* VTFacebookAdapter::GetInstance() {
    // Created on the first call and not deleted, so the pointer stays valid even while other
    // statics are destroyed at exit.
    static auto* adapter = new VTFacebookAdapter;
    return adapter;
}

bool VTFacebookAdapter::IsLoggedIn() { return bridge::VTIsLoggedInJni(); }

// No permission list goes along; a caller that wants to name its own uses `SetReadPermissions`.
void VTFacebookAdapter::LogIntoFBWithPresetPermissions() {
    bridge::VTDoFBLoginWithPermissionsJni();
}

bool VTFacebookAdapter::OpenSessionWithAllowLoginUI(bool allow) {
    return bridge::VTOpenSessionWithAllowLoginUIJni(allow);
}

void VTFacebookAdapter::CloseSession() { bridge::VTCloseSessionJni(); }

void VTFacebookAdapter::SetReadPermissions(const Texts& permissions) {
    bridge::VTSetReadPermissionsJni(permissions);
}

void VTFacebookAdapter::GetUserPermission(const std::string& permission, bool flag) {
    bridge::VTGetUserPermissionJni(permission, flag);
}

// False does not mean that the player refused, since an unreachable shell gives false too.
// `HasDeclined` asks that question separately.
bool VTFacebookAdapter::HasGranted(const std::string& permission) {
    return bridge::VTHasGrantedJni(permission);
}

bool VTFacebookAdapter::HasDeclined(const std::string& permission) {
    return bridge::VTHasDeclinedJni(permission);
}

void VTFacebookAdapter::PopulateUserDetails() { bridge::VTPopulateUserDetailsJni(); }

std::string VTFacebookAdapter::GetUserID() { return bridge::VTGetUserIDJni(); }

std::string VTFacebookAdapter::GetUserName() { return bridge::VTGetUserNameJni(); }

std::string VTFacebookAdapter::GetFirstName() { return bridge::VTGetFirstNameJni(); }

std::string VTFacebookAdapter::GetLastName() { return bridge::VTGetLastNameJni(); }

std::string VTFacebookAdapter::GetEmail() { return bridge::VTGetEmailJni(); }

std::string VTFacebookAdapter::GetGender() { return bridge::VTGetGenderJni(); }

void VTFacebookAdapter::PopulateFriendsDetails() { bridge::VTPopulateFriendsDetailsJni(); }

int VTFacebookAdapter::GetFriendsCount() { return bridge::VTGetFriendsCountJni(); }

bridge::Texts VTFacebookAdapter::GetFriendsData() { return bridge::VTGetFriendsDataJni(); }

bridge::Texts VTFacebookAdapter::GetFriendsName() { return bridge::VTGetFriendsNameJni(); }

// A 0 can mean that the shell was not reached, so it does not prove that the list is empty.
int VTFacebookAdapter::GetNonPlayingFriendsCount() {
    return bridge::VTGetNonPlayingFriendsCountJni();
}

std::string VTFacebookAdapter::GetNonPlayingFriendsName(int index) {
    return bridge::VTGetNonPlayingFriendsNameJni(index);
}

std::string VTFacebookAdapter::GetNonPlayingFriendsID(int index) {
    return bridge::VTGetNonPlayingFriendsIDJni(index);
}

void VTFacebookAdapter::PublishToFeed(const engine::Dictionary& story) {
    // Both helpers walk the same unchanged dictionary, which is what keeps key and value at
    // matching positions.
    bridge::VTPublishToFeedJni(KeysOf(story), ValuesOf(story));
}

void VTFacebookAdapter::PublishToFeedInBackground(const engine::Dictionary& story, bool flag) {
    bridge::VTPublishToFeedInBackgroundJni(KeysOf(story), ValuesOf(story), flag);
}

void VTFacebookAdapter::PostOpenGraphStoryBoardInFB(
    const std::string& appNamespace, const std::string& baseURL, const std::string& objectType,
    const std::string& action, const std::string& actionSuffix, const std::string& imageURL) {
    // Action "win" with suffix "big" gives "win_big"; with no suffix it stays "win", without a
    // trailing underscore. The joined form goes into the object's address alone, as the story is
    // posted under the bare `action`.
    const std::string actionType = actionSuffix.empty() ? action : action + "_" + actionSuffix;
    // `baseURL` is inserted as it stands and must end with "/", because "action/action.php"
    // follows directly. The other values are encoded, so an "&" inside `imageURL` becomes "%26"
    // and does not start a new parameter. The player's name is fetched here, so the profile should
    // have been populated first or `playerName` may be blank.
    const std::string objectURL =
        engine::Format("%saction/action.php?playerName=%s&imageURL=%s&actionType=%s",
                       baseURL.c_str(), PercentEncoded(GetUserName()).c_str(),
                       PercentEncoded(imageURL).c_str(), PercentEncoded(actionType).c_str());
    PostCustomOpenGraphStoryBoardInFB(appNamespace, objectType, action, objectURL);
}

void VTFacebookAdapter::PostCustomOpenGraphStoryBoardInFB(const std::string& appNamespace,
                                                          const std::string& objectType,
                                                          const std::string& action,
                                                          const std::string& objectURL) {
    // `objectURL` is passed on unchanged, so any values inside it must already be encoded, as
    // `PostOpenGraphStoryBoardInFB` does.
    bridge::VTPublishOpenGraphStoryJni(GraphPath(appNamespace, action), objectType, objectURL);
}

void VTFacebookAdapter::PostOpenGraphStoryExplicit(const std::string& appNamespace,
                                                   const std::string& objectType,
                                                   const std::string& action,
                                                   const std::string& objectURL,
                                                   const std::string& message, bool flag) {
    bridge::VTPublishOpenGraphStoryExplicitJni(GraphPath(appNamespace, action), objectType,
                                               objectURL, message, flag);
}

void VTFacebookAdapter::CreateCustomGraphAPICall(const std::string& path,
                                                 const engine::Dictionary& parameters,
                                                 const std::string& method) {
    // `path` is not encoded here, unlike the parts given to `GraphPath`, so the caller must escape
    // it where needed. Parameters are: "fields" with "id,name" becomes "fields=id%2Cname".
    bridge::VTCustomGraphAPICallJni(path, bridge::QueryOf(parameters), method);
}

void VTFacebookAdapter::SendAppInvite(const std::string& appLinkURL) {
    SendAppInviteWithCustomImage(appLinkURL, "");
}

void VTFacebookAdapter::SendAppInviteWithCustomImage(const std::string& appLinkURL,
                                                     const std::string& imageURL) {
    bridge::VTSendAppInviteJni(appLinkURL, imageURL);
}

void VTFacebookAdapter::InviteFriends(const std::string& message) {
    bridge::VTInviteFriendsJni(message);
}

void VTFacebookAdapter::ShowFBLikeButton(const std::string& pageID, int x, int y) {
    const auto& metrics = *tolvane::EngineUtils::GetInstance();
    // Design points are scaled first and the screen offset, already in pixels, is added after.
    // With a resolution factor of 1.5 the scale is 3, so x = 40 and an offset of 12.5 give 132.5,
    // which the cast cuts to 132.
    const float scale = metrics.getResolutionHandler() * kDesignPixelsPerPoint;
    bridge::VTShowFBLikeButtonJni(pageID,
                                  static_cast<int>(metrics.getscreenWidthOffset() + scale * x),
                                  static_cast<int>(metrics.getscreenHeightOffset() + scale * y));
}

void VTFacebookAdapter::HideFBLikeButton() { bridge::VTHideFBLikeButtonJni(); }

void VTFacebookAdapter::FbLogPurchase(double amount, const std::string& currency,
                                      const std::string& item) {
    bridge::VTFbLogPurchaseJni(amount, currency, item);
}

void VTFacebookAdapter::FbLogEvent(const std::string& name, double value,
                                   const engine::Dictionary& parameters) {
    // Name and value come first in this method but last in the bridge call. An event without
    // parameters sends two empty lists.
    bridge::VTFbLogEventJni(KeysOf(parameters), ValuesOf(parameters), name, value);
}

}  // namespace veltrano
