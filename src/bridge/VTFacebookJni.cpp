/*
 * Forwards each function to one method of a single Java class, found by name through `kKit`.
 * Nothing is kept on this side: arguments go straight through, and a result is whatever the shell
 * answers at that moment. Functions that return nothing only start something, and their caller
 * learns no outcome here; the shell reports outcomes by calling the native callbacks, which post
 * them as notifications. The method names are plain text, so a misspelt one still compiles.
 */
#include "bridge/VTFacebookJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {
namespace {

// The path is written with slashes, as JNI wants class names. This is package "Virod", while the
// callbacks are exported for a class of the same name in "Slots", so a move of one does not carry
// the other along.
constexpr engine::ShellClass kKit("com/dudezizidare/Virod/VTFacebookManager");

}  // namespace

bool VTIsLoggedInJni() { return kKit.Call<bool>("IsLoggedIn"); }

void VTDoFBLoginWithPermissionsJni() { kKit.Call("DoFBLoginWithPermissions"); }

// The bool is the shell's immediate answer to the call. An opened session is also reported through
// nativeSessionStateOpenedCallBack.
bool VTOpenSessionWithAllowLoginUIJni(bool allow) {
    return kKit.Call<bool>("OpenSessionWithAllowLoginUI", allow);
}

void VTCloseSessionJni() { kKit.Call("CloseSession"); }

void VTDoFBLogOutJni() { kKit.Call("DoFBLogOut"); }

void VTSetReadPermissionsJni(const Texts& permissions) {
    kKit.Call("SetReadPermissions", permissions);
}

// The bool goes through untouched, and no permission comes back from the call itself.
void VTGetUserPermissionJni(const std::string& permission, bool flag) {
    kKit.Call("GetUserPermission", permission, flag);
}

bool VTHasGrantedJni(const std::string& permission) {
    return kKit.Call<bool>("HasGranted", permission);
}

bool VTHasDeclinedJni(const std::string& permission) {
    return kKit.Call<bool>("HasDeclined", permission);
}

void RequestFBForReadPermissionJni(const Texts& permissions) {
    kKit.Call("RequestFBForReadPermission", permissions);
}

void RequestFBForPublishPermissionJni(const Texts& permissions) {
    kKit.Call("RequestFBForPublishPermission", permissions);
}

void ForceFBRequestForReadPermissionJni(const Texts& permissions) {
    kKit.Call("ForceFBRequestForReadPermission", permissions);
}

void ForceFBRequestForPublishPermissionJni(const Texts& permissions) {
    kKit.Call("ForceFBRequestForPublishPermission", permissions);
}

// The getters below ask the shell anew each time and do not start this themselves.
void VTPopulateUserDetailsJni() { kKit.Call("PopulateUserDetails"); }

std::string VTGetUserIDJni() { return kKit.Call<std::string>("GetUserID"); }

std::string VTGetUserNameJni() { return kKit.Call<std::string>("GetUserName"); }

std::string VTGetFirstNameJni() { return kKit.Call<std::string>("GetFirstName"); }

std::string VTGetLastNameJni() { return kKit.Call<std::string>("GetLastName"); }

std::string VTGetEmailJni() { return kKit.Call<std::string>("GetEmail"); }

std::string VTGetGenderJni() { return kKit.Call<std::string>("GetGender"); }

void VTPopulateFriendsDetailsJni() { kKit.Call("PopulateFriendsDetails"); }

int VTGetFriendsCountJni() { return kKit.Call<int>("GetFriendsCount"); }

// This list and the names below come from two separate calls, so nothing here guarantees that they
// match if the shell's data changes in between.
Texts VTGetFriendsDataJni() { return kKit.Call<Texts>("GetFriendsData"); }

Texts VTGetFriendsNameJni() { return kKit.Call<Texts>("GetFriendsName"); }

int VTGetNonPlayingFriendsCountJni() { return kKit.Call<int>("GetNonPlayingFriendsCount"); }

// The index goes to the shell unchecked, so keeping it in range is up to the caller.
std::string VTGetNonPlayingFriendsNameJni(int index) {
    return kKit.Call<std::string>("GetNonPlayingFriendsName", index);
}

std::string VTGetNonPlayingFriendsIDJni(int index) {
    return kKit.Call<std::string>("GetNonPlayingFriendsID", index);
}

// Keys and values travel as two separate lists, and their lengths are not compared here.
void VTPublishToFeedJni(const Texts& keys, const Texts& values) {
    kKit.Call("PublishToFeed", keys, values);
}

void VTPublishToFeedInBackgroundJni(const Texts& keys, const Texts& values, bool flag) {
    kKit.Call("PublishToFeedInBackground", keys, values, flag);
}

// Here the Java method's name keeps the "VT", as it does in the next two functions, while the
// other names passed to `kKit` go without it.
void VTPublishOpenGraphStoryJni(const std::string& path, const std::string& objectType,
                                const std::string& objectURL) {
    kKit.Call("VTPublishOpenGraphStory", path, objectType, objectURL);
}

void VTPublishOpenGraphStoryExplicitJni(const std::string& path, const std::string& objectType,
                                        const std::string& objectURL, const std::string& message,
                                        bool flag) {
    kKit.Call("VTPublishOpenGraphStoryExplicit", path, objectType, objectURL, message, flag);
}

void VTCustomGraphAPICallJni(const std::string& path, const std::string& query,
                             const std::string& method) {
    kKit.Call("VTCustomGraphAPICall", path, query, method);
}

// The Java method is named quite differently from this function, so a search for one does not turn
// up the other.
void VTSendAppInviteJni(const std::string& appLinkURL, const std::string& imageURL) {
    kKit.Call("SendAppInviteNativeUIWithAppLinkURL", appLinkURL, imageURL);
}

void VTInviteFriendsJni(const std::string& message) { kKit.Call("InviteFriends", message); }

void VTShowFBLikeButtonJni(const std::string& pageID, int x, int y) {
    kKit.Call("ShowFBLikeButton", pageID, x, y);
}

void VTHideFBLikeButtonJni() { kKit.Call("HideFBLikeButton"); }

void VTFbLogPurchaseJni(double amount, const std::string& currency, const std::string& item) {
    kKit.Call("FbLogPurchase", amount, currency, item);
}

void VTFbLogEventJni(const Texts& keys, const Texts& values, const std::string& name,
                     double value) {
    kKit.Call("FbLogEvent", keys, values, name, value);
}

}  // namespace bridge
