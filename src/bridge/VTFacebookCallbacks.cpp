// The answers of the shell's social-network kit. They come on any thread, and so are only posted.
// Like `MiscManager`'s, they are declared in the shell's package "Slots", not "Virod".

#include <sstream>

#include "Notifications.h"
#include "engine/core/Array.h"
#include "engine/shell/ShellText.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVEString.h"

using tolvane::Post;
using tolvane::TVENotificationCenter;

namespace {

// The shell prints its list of ids as "[1, 2, 3]".
engine::Ref<engine::Array> InvitedIds(std::string list) {
    // Brackets and spaces go first, wherever they stand, so that only commas part the ids: "[1, 2,
    // 3]" becomes "1,2,3". The list came in by value, so this edits a private copy. An id that
    // itself held a space would lose it.
    std::erase_if(list, [](char c) { return c == '[' || c == ']' || c == ' '; });
    // Made before any id is read, so "[]" yields an empty array and not a null one.
    auto ids = engine::MakeRef<engine::Array>();
    std::istringstream stream(list);
    // For "1,2,3" this runs three times, with "1", "2" and "3". An empty text ends it before the
    // first pass, and a comma at the very end adds no further id, but two commas in a row add an
    // empty one.
    for (std::string id; std::getline(stream, id, ',');) {
        ids->Add(engine::MakeRef<tolvane::TVEString>(id));
    }
    return ids;
}

}  // namespace

extern "C" {

// The Java runtime finds this function by its exported name, which spells out package, class and
// method. Renaming one of them on one side only still builds, and fails when the native method is
// first called.
JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeInvitedCallBack(
    JNIEnv* environment, jclass, jstring ids) {
    // Goes to the center directly, since the observers get the array of ids along with the name.
    // The text is read here because the local reference `ids` is valid only until this call
    // returns.
    TVENotificationCenter::sharedNotificationCenter()->postNotification(
        notification::kFBInviteSuccess, InvitedIds(engine::FromShellText(environment, ids)));
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeInviteFailedCallBack(JNIEnv*,
                                                                                        jclass) {
    Post(notification::kFBInviteFailed);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeAppInviteCallBack(JNIEnv*,
                                                                                     jclass) {
    Post(notification::kFBAppInviteSuccess);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeAppInviteFailedCallBack(JNIEnv*,
                                                                                           jclass) {
    Post(notification::kFBAppInviteFailed);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativePublishedCallBack(JNIEnv*,
                                                                                     jclass) {
    Post(notification::kFBFeedPublishSuccess);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativePublishedFailedCallBack(JNIEnv*,
                                                                                           jclass) {
    Post(notification::kFBFeedPublishFailed);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeLogOutSuccessCallBack(JNIEnv*,
                                                                                         jclass) {
    Post(notification::kFBLogoutSuccess, "true");
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeLogOutFailedCallBack(JNIEnv*,
                                                                                        jclass) {
    Post(notification::kFBLogoutFail, "true");
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeLogInSuccessCallBack(JNIEnv*,
                                                                                        jclass) {
    Post(notification::kFBLoginSuccess, "true");
}

// Posts the same name and text as nativeLogInSuccessCallBack, so an observer cannot tell the two
// apart, and hears of success twice if the shell reports both.
JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeSessionStateOpenedCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBLoginSuccess, "true");
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeLogInFailCallBack(JNIEnv*,
                                                                                     jclass) {
    // The text is "false" here, where a successful login carries "true".
    Post(notification::kFBLoginFail, "false");
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeUserDetailsCallBack(JNIEnv*,
                                                                                       jclass) {
    Post(notification::kFBUserDataReceived);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeUserDetailsFetchFailedCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBUserDataFailed);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeFriendsReceivedCallBack(JNIEnv*,
                                                                                           jclass) {
    Post(notification::kFBFriendsReceived);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeFriendsFailedCallBack(JNIEnv*,
                                                                                         jclass) {
    Post(notification::kFBFriendsFailed);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeNonPlayingFriendsCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBNonPlayingFriendsReceived);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeNonPlayingFriendsFailedCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBNonPlayingFriendsFailed);
}

// The spelling "Permision" is part of the exported name, here and in the failure twin below, so it
// can change only together with the Java declaration.
JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeGetUserPermisionSuccessCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBPermissionFetched);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeGetUserPermisionFailedCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBPermissionFailed);
}

JNIEXPORT void
Java_com_dudezizidare_Slots_VTFacebookManager_nativeCustomGraphAPICallSuccessCallBack(
    JNIEnv*, jclass, jboolean replaceQueued) {
    // A jboolean is an unsigned byte. The comparison makes a real bool of it, so that a truth
    // value is posted and not a number.
    TVENotificationCenter::sharedNotificationCenter()->postNotification(
        notification::kFBGraphCallSuccess, replaceQueued == JNI_TRUE);
}

JNIEXPORT void Java_com_dudezizidare_Slots_VTFacebookManager_nativeCustomGraphAPICallFailedCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBGraphCallFailed);
}

}  // extern "C"
