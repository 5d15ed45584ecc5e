package com.dudezizidare.Fernwick;

/** The older social-network class, which the game's shell lacks: its callbacks and a few calls. */
public final class TVEFacebookManager {
    private TVEFacebookManager() {}

    public static void GetAppUserID() {
        nativeAppUserIDCallBack("app-7");
    }

    public static void SendRequestToSelectedFriends(String message, String[] friendIds) {
        nativeInvitedCallBack(friendIds.length);
    }

    public static void SaveUserProfilePicture(String userId) {
        nativeImageCallBack(userId + ".png");
    }

    static native void nativePublishedCallBack();
    static native void nativeImageCallBack(String path);
    static native void nativeLogInSuccessCallBack();
    static native void nativeLogInFailCallBack();
    static native void nativeUserDetailsCallBack();
    static native void nativeFriendsCallBack();
    static native void nativeNonPlayingFriendsCallBack();
    static native void nativeAppUserIDCallBack(String id);
    static native void nativeInvitedCallBack(int count);
}
