// The answers of the older social-network class, for shells that still have it. On any thread.

#include "Notifications.h"
#include "engine/core/String.h"
#include "engine/shell/ShellText.h"
#include "engine/system/NotificationCenter.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVENumber.h"

using tolvane::Post;

extern "C" {

// Java binds a native method by this exported name, which spells out package, class and method.
// Renaming either side alone makes the Java call fail with `UnsatisfiedLinkError`.
JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativePublishedCallBack(JNIEnv*,
                                                                                         jclass) {
    Post(notification::kOlderFBFeedPublishSuccess, "published");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeLogInSuccessCallBack(
    JNIEnv*, jclass) {
    Post(notification::kFBLoginSuccess, "true");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeLogInFailCallBack(JNIEnv*,
                                                                                         jclass) {
    // Failure has its own notification, so an observer of the success one hears nothing of it. No
    // reason is passed on.
    Post(notification::kFBLoginFail, "false");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeUserDetailsCallBack(JNIEnv*,
                                                                                           jclass) {
    // The text is a mere signal. The details are read afterwards through getters such as
    // `GetUserNameJni`.
    Post(notification::kFBUserDataReceived, "true");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeFriendsCallBack(JNIEnv*,
                                                                                       jclass) {
    Post(notification::kOlderFBFriendsReceived, "true");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeNonPlayingFriendsCallBack(
    JNIEnv*, jclass) {
    Post(notification::kOlderFBNonPlayingFriendsReceived, "true");
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeAppUserIDCallBack(
    JNIEnv* environment, jclass, jstring id) {
    // `id` is a local reference that ends with this call, so its text is taken out now, before the
    // queued notification is delivered.
    Post(notification::kOlderFBAppUserIDReceived, engine::FromShellText(environment, id));
}

JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeInvitedCallBack(JNIEnv*,
                                                                                       jclass,
                                                                                       jint count) {
    // The payload is a boxed `int`, not text as in the answers above, so observers must read it as
    // a `TVENumber<int>`. A count of 0 is posted under the success name as well.
    tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotification(
        notification::kOlderFBInviteSuccess, TVENumber<int>::numberWithValue(count));
}

// The one answer that is not queued: its observers run here, on the shell's thread.
JNIEXPORT void Java_com_dudezizidare_Fernwick_TVEFacebookManager_nativeImageCallBack(
    JNIEnv* environment, jclass, jstring path) {
    // `picture` holds the string for the length of the `Post` below, which receives a bare
    // pointer. An observer that needs the path later must take its own reference or copy the text.
    const auto picture = engine::MakeRef<engine::String>(engine::FromShellText(environment, path));
    engine::NotificationCenter::Post(notification::kGotNewImage, picture.get());
}

}  // extern "C"
