package com.dudezizidare.Virod;

import static com.dudezizidare.Slots.VTFacebookManager.*;

import com.dudezizidare.desktop.Device;
import com.dudezizidare.desktop.Host;
import com.dudezizidare.desktop.SocialProfile;
import com.dudezizidare.desktop.SocialProfile.Friend;
import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the social-network kit and reaches no network. A login succeeds as the person of
 * the profile file, who grants every permission; what the game posts is only reported.
 */
public final class VTFacebookManager {
    private static volatile SocialProfile person = SocialProfile.NOBODY;

    private VTFacebookManager() {}

    // Session

    public static boolean IsLoggedIn() {
        return person != SocialProfile.NOBODY;
    }

    public static void DoFBLoginWithPermissions() {
        Device.SOCIAL.post(() -> person = findPerson());
        answer(() -> nativeLogInSuccessCallBack(), () -> nativeLogInFailCallBack());
    }

    /** The profile file needs no login dialog, so the session opens at once or not at all. */
    public static boolean OpenSessionWithAllowLoginUI(boolean allowDialog) {
        person = findPerson();
        answer(() -> nativeSessionStateOpenedCallBack(), () -> nativeLogInFailCallBack());
        return IsLoggedIn();
    }

    public static void CloseSession() {
        person = SocialProfile.NOBODY;
    }

    public static void DoFBLogOut() {
        answer(() -> {
            CloseSession();
            nativeLogOutSuccessCallBack();
        }, () -> nativeLogOutFailedCallBack());
    }

    // Permissions

    public static void SetReadPermissions(String[] permissions) {}

    public static void GetUserPermission(String permission, boolean flag) {
        answerPermissionRequest();
    }

    public static void RequestFBForReadPermission(String[] permissions) {
        answerPermissionRequest();
    }

    public static void RequestFBForPublishPermission(String[] permissions) {
        answerPermissionRequest();
    }

    public static void ForceFBRequestForReadPermission(String[] permissions) {
        answerPermissionRequest();
    }

    public static void ForceFBRequestForPublishPermission(String[] permissions) {
        answerPermissionRequest();
    }

    public static boolean HasGranted(String permission) {
        return IsLoggedIn();
    }

    public static boolean HasDeclined(String permission) {
        return false;
    }

    // Profile

    public static void PopulateUserDetails() {
        answer(() -> nativeUserDetailsCallBack(), () -> nativeUserDetailsFetchFailedCallBack());
    }

    public static String GetUserID() {
        return person.id();
    }

    public static String GetUserName() {
        return person.name();
    }

    public static String GetFirstName() {
        return person.firstName();
    }

    public static String GetLastName() {
        return person.lastName();
    }

    public static String GetEmail() {
        return person.email();
    }

    public static String GetGender() {
        return person.gender();
    }

    // Friends

    public static void PopulateFriendsDetails() {
        answer(() -> nativeFriendsReceivedCallBack(), () -> nativeFriendsFailedCallBack());
        answer(
            () -> nativeNonPlayingFriendsCallBack(), () -> nativeNonPlayingFriendsFailedCallBack());
    }

    public static int GetFriendsCount() {
        return person.friends().size();
    }

    public static String[] GetFriendsData() {
        return person.friends().stream().map(Friend::id).toArray(String[] ::new);
    }

    public static String[] GetFriendsName() {
        return person.friends().stream().map(Friend::name).toArray(String[] ::new);
    }

    public static int GetNonPlayingFriendsCount() {
        return person.nonPlayingFriends().size();
    }

    public static String GetNonPlayingFriendsName(int index) {
        return person.nonPlayingFriends().get(index).name();
    }

    public static String GetNonPlayingFriendsID(int index) {
        return person.nonPlayingFriends().get(index).id();
    }

    // Stories

    public static void PublishToFeed(String[] keys, String[] values) {
        publish("feed story", pairs(keys, values));
    }

    public static void PublishToFeedInBackground(String[] keys, String[] values, boolean flag) {
        PublishToFeed(keys, values);
    }

    public static void VTPublishOpenGraphStory(String path, String objectType, String objectUrl) {
        publish("graph story", path, objectType, objectUrl);
    }

    public static void VTPublishOpenGraphStoryExplicit(
        String path, String objectType, String objectUrl, String message, boolean flag) {
        publish("graph story", path, objectType, objectUrl, message);
    }

    /** The parameters come as a query: "key=value&key=value", percent-encoded. */
    public static void VTCustomGraphAPICall(String path, String parameters, String method) {
        report("graph call", method, path, parameters);
        answer(()
                   -> nativeCustomGraphAPICallSuccessCallBack(false),
            () -> nativeCustomGraphAPICallFailedCallBack());
    }

    // Invitations, the like button and analytics

    public static void SendAppInviteNativeUIWithAppLinkURL(String appLinkUrl, String imageUrl) {
        report("app invite", appLinkUrl, imageUrl);
        answer(() -> nativeAppInviteCallBack(), () -> nativeAppInviteFailedCallBack());
    }

    /** Invites every friend who does not play yet. */
    public static void InviteFriends(String message) {
        report("invite", message);
        answer(() -> nativeInvitedCallBack(nonPlayingIds()), () -> nativeInviteFailedCallBack());
    }

    public static void ShowFBLikeButton(String pageId, int x, int y) {
        report("show like button", pageId, x + "," + y);
    }

    public static void HideFBLikeButton() {
        report("hide like button");
    }

    public static void FbLogPurchase(double amount, String currency, String item) {
        report("purchase", Double.toString(amount), currency, item);
    }

    public static void FbLogEvent(String[] keys, String[] values, String name, double value) {
        report("event " + name + "=" + value, pairs(keys, values));
    }

    private static SocialProfile findPerson() {
        return Device.isConnected() ? SocialProfile.load() : SocialProfile.NOBODY;
    }

    /** Calls one of the two on the kit's thread, after everything that was asked before. */
    private static void answer(Runnable success, Runnable failure) {
        Device.SOCIAL.post(() -> (IsLoggedIn() && Device.isConnected() ? success : failure).run());
    }

    private static void answerPermissionRequest() {
        answer(()
                   -> nativeGetUserPermisionSuccessCallBack(),
            () -> nativeGetUserPermisionFailedCallBack());
    }

    private static void publish(String action, String... values) {
        report(action, values);
        answer(() -> nativePublishedCallBack(), () -> nativePublishedFailedCallBack());
    }

    private static void report(String action, String... values) {
        List<String> details = new ArrayList<>(List.of(values));
        details.add(0, action);
        Host.report("social", details.toArray(new String[0]));
    }

    private static String nonPlayingIds() {
        return person.nonPlayingFriends().stream().map(Friend::id).toList().toString();
    }

    private static String[] pairs(String[] keys, String[] values) {
        String[] pairs = new String[keys.length];
        for (int i = 0; i < keys.length; ++i) {
            pairs[i] = keys[i] + "=" + values[i];
        }
        return pairs;
    }
}
