package com.dudezizidare.Slots;

/** The library's callbacks for the social network, under the names that it exports. */
public final class VTFacebookManager {
    private VTFacebookManager() {}

    public static native void nativeInvitedCallBack(String ids);
    public static native void nativeInviteFailedCallBack();
    public static native void nativeAppInviteCallBack();
    public static native void nativeAppInviteFailedCallBack();
    public static native void nativePublishedCallBack();
    public static native void nativePublishedFailedCallBack();
    public static native void nativeLogOutSuccessCallBack();
    public static native void nativeLogOutFailedCallBack();
    public static native void nativeLogInSuccessCallBack();
    public static native void nativeSessionStateOpenedCallBack();
    public static native void nativeLogInFailCallBack();
    public static native void nativeUserDetailsCallBack();
    public static native void nativeUserDetailsFetchFailedCallBack();
    public static native void nativeFriendsReceivedCallBack();
    public static native void nativeFriendsFailedCallBack();
    public static native void nativeNonPlayingFriendsCallBack();
    public static native void nativeNonPlayingFriendsFailedCallBack();
    public static native void nativeGetUserPermisionSuccessCallBack();
    public static native void nativeGetUserPermisionFailedCallBack();
    public static native void nativeCustomGraphAPICallSuccessCallBack(boolean replaceQueued);
    public static native void nativeCustomGraphAPICallFailedCallBack();
}
