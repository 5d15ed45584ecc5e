package com.dudezizidare.Fernwick;

/** The older social-network class, which the game's shell lacks, with fixed answers. */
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

    public static void CloseSession() {}
    public static void SetPermissions(String[] permissions) {}
    public static void PopulateUserDetails() {}
    public static void PopulateFriendsDetails() {}
    public static void PopulatePlayingFriendsDetails() {}
    public static void PopulateNonPlayingFriendsDetails() {}
    public static void SaveFriendsProfilePicture() {}
    public static void RemoveImage(String path) {}
    public static void PublishToFeed(String[] keys, String[] values) {}
    public static void PublishToFeedInBackground(String[] keys, String[] values) {}
    public static void SendRequest(String message) {}
    public static void GetUserLikeStatusOfPage(String pageId) {}
    public static void FbLogPurchase(double amount, String currency, String item) {}
    public static void FbLogEvent(String[] keys, String[] values, String name, double value) {}

    public static boolean IsLoggedIn() {
        return true;
    }

    public static boolean OpenSessionWithAllowLoginUI(boolean allow) {
        return allow;
    }

    public static boolean IsPageLiked() {
        return true;
    }

    public static int GetFriendsCount() {
        return 2;
    }

    public static int GetNonPlayingFriendsCount() {
        return 1;
    }

    public static String[] GetFriendsData() {
        return new String[] {"2001", "2002"};
    }

    public static String GetNonPlayingFriendsName(int index) {
        return "name " + index;
    }

    public static String GetNonPlayingFriendsID(int index) {
        return "id " + index;
    }

    public static String GetUserID() {
        return "1000";
    }

    public static String GetUserName() {
        return "Anne Bonny";
    }

    public static String GetEmail() {
        return "anne@example.com";
    }

    public static String GetFirstName() {
        return "Anne";
    }

    public static String GetLastName() {
        return "Bonny";
    }

    public static String GetGender() {
        return "female";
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
