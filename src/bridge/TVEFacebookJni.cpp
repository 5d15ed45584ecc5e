/*
 * Forwards session, profile, friend, story and analytics calls to the older kit by method name.
 * The template argument of `Call` names the result type, and calls without one return nothing. The
 * populate functions belong to that second kind: the shell reports back through the native
 * callbacks in `TVEFacebookCallbacks.cpp`, after which the getters here can be read.
 */
#include "bridge/TVEFacebookJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {
namespace {

// The exported names of the native callbacks spell this same class, so moving it means changing
// both places.
constexpr engine::ShellClass kOlderKit("com/dudezizidare/Fernwick/TVEFacebookManager");

}  // namespace

bool IsLoggedInJni() { return kOlderKit.Call<bool>("IsLoggedIn"); }

bool OpenSessionWithAllowLoginUIJni(bool allow) {
    return kOlderKit.Call<bool>("OpenSessionWithAllowLoginUI", allow);
}

void CloseSessionJni() { kOlderKit.Call("CloseSession"); }

void SetPermissionsJni(const Texts& permissions) { kOlderKit.Call("SetPermissions", permissions); }

void PopulateUserDetailsJni() { kOlderKit.Call("PopulateUserDetails"); }

std::string GetUserIDJni() { return kOlderKit.Call<std::string>("GetUserID"); }

std::string GetUserNameJni() { return kOlderKit.Call<std::string>("GetUserName"); }

std::string GetEmailJni() { return kOlderKit.Call<std::string>("GetEmail"); }

std::string GetFirstNameJni() { return kOlderKit.Call<std::string>("GetFirstName"); }

std::string GetLastNameJni() { return kOlderKit.Call<std::string>("GetLastName"); }

std::string GetGenderJni() { return kOlderKit.Call<std::string>("GetGender"); }

// Unlike `GetUserIDJni`, this gives no ID back. One arrives through `nativeAppUserIDCallBack`,
// which posts `kOlderFBAppUserIDReceived`.
void GetAppUserIDJni() { kOlderKit.Call("GetAppUserID"); }

void PopulateFriendsDetailsJni() { kOlderKit.Call("PopulateFriendsDetails"); }

void PopulatePlayingFriendsDetailsJni() { kOlderKit.Call("PopulatePlayingFriendsDetails"); }

void PopulateNonPlayingFriendsDetailsJni() { kOlderKit.Call("PopulateNonPlayingFriendsDetails"); }

int GetFriendsCountJni() { return kOlderKit.Call<int>("GetFriendsCount"); }

Texts GetFriendsDataJni() { return kOlderKit.Call<Texts>("GetFriendsData"); }

int GetNonPlayingFriendsCountJni() { return kOlderKit.Call<int>("GetNonPlayingFriendsCount"); }

// A friend's name and ID take two calls, and the same index must go to both for them to belong
// together.
std::string GetNonPlayingFriendsNameJni(int index) {
    return kOlderKit.Call<std::string>("GetNonPlayingFriendsName", index);
}

std::string GetNonPlayingFriendsIDJni(int index) {
    return kOlderKit.Call<std::string>("GetNonPlayingFriendsID", index);
}

void SaveUserProfilePictureJni(const std::string& userId) {
    kOlderKit.Call("SaveUserProfilePicture", userId);
}

void SaveFriendsProfilePictureJni() { kOlderKit.Call("SaveFriendsProfilePicture"); }

void RemoveImageJni(const std::string& path) { kOlderKit.Call("RemoveImage", path); }

// Entries pair up by position: keys {"name", "link"} need values in that same order and number.
// Both lists have the same type, so swapping them still compiles.
void PublishToFeedJni(const Texts& keys, const Texts& values) {
    kOlderKit.Call("PublishToFeed", keys, values);
}

void PublishToFeedInBackgroundJni(const Texts& keys, const Texts& values) {
    kOlderKit.Call("PublishToFeedInBackground", keys, values);
}

void SendRequestJni(const std::string& message) { kOlderKit.Call("SendRequest", message); }

void SendRequestToSelectedFriendsJni(const std::string& message, const Texts& friendIds) {
    kOlderKit.Call("SendRequestToSelectedFriends", message, friendIds);
}

void GetUserLikeStatusOfPageJni(const std::string& pageId) {
    kOlderKit.Call("GetUserLikeStatusOfPage", pageId);
}

// Takes no page ID, so the answer does not say which page it concerns;
// `GetUserLikeStatusOfPageJni` is the call that names one.
bool IsPageLikedJni() { return kOlderKit.Call<bool>("IsPageLiked"); }

void FbLogPurchaseJni(double amount, const std::string& currency, const std::string& item) {
    kOlderKit.Call("FbLogPurchase", amount, currency, item);
}

void FbLogEventJni(const Texts& keys, const Texts& values, const std::string& name, double value) {
    kOlderKit.Call("FbLogEvent", keys, values, name, value);
}

}  // namespace bridge
