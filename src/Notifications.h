/*
 * Gives both sides of the notification center one spelling for each event. Delivery goes by the
 * text, not by the constant: names can arrive from the shell at run time, as in
 * nativeHttpRequestCallBack, which posts under whatever name the shell hands back. A constant can
 * therefore be renamed freely, while its text has to stay equal to what the other side posts or
 * observes. Two constants with the same text are one notification, and two texts that differ in a
 * single letter are two.
 */
#pragma once

#include <string>

// The name of every notification that travels through the notification center.
namespace notification {

// Framework
inline constexpr char kResetShader[] = "ResetShader";
inline constexpr char kResetTextureCache[] = "ShouldResetTextureCacheInNextUpdate";
// Reads like a qualified method name but is only a label. The compiler does not tie it to the
// method, so renaming the method leaves this text as it is.
inline constexpr char kBackButton[] = "TVEScreenManager::HandleBackButtonNotification";
inline constexpr char kEnterBackground[] = "EnterBackground";
inline constexpr char kEnterForeground[] = "EnterForeground";
inline constexpr char kProcessInMainThread[] = "ProcessInMainThread";
inline constexpr char kAssetDownloadCompleted[] = "kAssetDownloadCompleted";

// Shell
inline constexpr char kGotSlotIconImage[] = "GotSlotIconImage";
// Posted by nativeTextCallBack with what the player typed. MiscAdapter observes it from the moment
// it opens the feedback alert until the first answer has been handled.
inline constexpr char kSendUserSupportMail[] = "kSendUserSupportMailNotification";
// Carries no payload. nativeCrossPromoCallBack sets stored_key::kAddCrossPromoCoins before it
// posts this, so an observer that is told can already find the flag, and one that missed the post
// can find it later.
inline constexpr char kCrossPromoRewardCoin[] = "CROSS_PROMO_REWARD_COIN";

// Social network
inline constexpr char kFBLoginSuccess[] = "FBSessionLoginSuccess";
inline constexpr char kFBLoginFail[] = "FBSessionLoginFail";
inline constexpr char kFBLogoutSuccess[] = "FBSessionLogoutSuccess";
inline constexpr char kFBLogoutFail[] = "FBSessionLogoutFail";
// The shell spells this one "Recieved".
inline constexpr char kFBUserDataReceived[] = "FBUserDataRecievedNotification";
inline constexpr char kFBUserDataFailed[] = "FBUserDataFetchFailedNotification";
// Not the same notification as kFBFriendsDataRecieved, whose text has two letters swapped. That
// one does share its text with kOlderFBFriendsReceived, so whoever observes either of those two
// hears posts made under the other.
inline constexpr char kFBFriendsReceived[] = "FBFriendsDataReceivedNotification";
// The loading screen listens for this spelling, which the shell never posts.
inline constexpr char kFBFriendsDataRecieved[] = "FBFriendsDataRecievedNotification";
inline constexpr char kFBFriendsFailed[] = "FBFriendsDataFailedNotification";
inline constexpr char kFBNonPlayingFriendsReceived[] =
    "FBNonPlayingFriendsDataReceivedNotification";
inline constexpr char kFBNonPlayingFriendsFailed[] = "FBNonPlayingFriendsDataFailedNotification";
// Both permission texts spell "Permision" with one s. The spelling is part of the name, so it can
// only change together with whoever posts it.
inline constexpr char kFBPermissionFetched[] = "FBUserPermisionFetchedNotification";
inline constexpr char kFBPermissionFailed[] = "FBUserPermisionFailedNotification";
inline constexpr char kFBFeedPublishSuccess[] = "FBFeedPublishSuccessNotification";
inline constexpr char kFBFeedPublishFailed[] = "FBFeedPublishFailedNotification";
inline constexpr char kFBInviteSuccess[] = "FBInviteSuccessNotification";
inline constexpr char kFBInviteFailed[] = "FBInviteFailedNotification";
inline constexpr char kFBAppInviteSuccess[] = "FBAppInviteSuccessNotification";
inline constexpr char kFBAppInviteFailed[] = "FBAppInviteFailedNotification";
inline constexpr char kFBGraphCallSuccess[] = "FBCustomGraphAPISuccessNotification";
inline constexpr char kFBGraphCallFailed[] = "FBCustomGraphAPIFailedNotification";
// Only the older shell class posts these; the last one on the engine's own center.
inline constexpr char kOlderFBFriendsReceived[] = "FBFriendsDataRecievedNotification";
// Differs from kFBNonPlayingFriendsReceived only in the order of two letters, "Recieved" against
// "Received". Observing one does not bring the other.
inline constexpr char kOlderFBNonPlayingFriendsReceived[] =
    "FBNonPlayingFriendsDataRecievedNotification";
inline constexpr char kOlderFBAppUserIDReceived[] = "FBAppUserIDRecievedNotification";
// The older names for publishing and inviting share no text with kFBFeedPublishSuccess and
// kFBInviteSuccess, and no older failure name stands beside them.
inline constexpr char kOlderFBFeedPublishSuccess[] = "FacebookPublishFeedSuccess";
inline constexpr char kOlderFBInviteSuccess[] = "FacebookInviteFriendsSuccess";
inline constexpr char kGotNewImage[] = "GotNewImage";

// Request channel
inline constexpr char kServerConnectionLost[] = "serverConnectionLostNotification";

// Game configuration and content
inline constexpr char kGetGameConfig[] = "kNotificationGetGameConfig";
inline constexpr char kGetGameData[] = "kGetGameDataNotification";
inline constexpr char kGetMachineConfig[] = "kGetMachineConfigNotification";
inline constexpr char kGetCrossPromo[] = "kNotificationGetCrossPromo";
inline constexpr char kDoBonusSpin[] = "kDoBonusSpinNotification";
inline constexpr char kGetGameDataVersion[] = "kGetGameDataVersionNotification";
inline constexpr char kDailyBrimhaul[] = "kNotificationDailyBrimhaul";
inline constexpr char kResetDailyBrimhaul[] = "kNotificationResetDailyBrimhaul";
// The client names are separate notifications from the plain ones above, not aliases. A waiter
// needs two observations, this name and Unusable(name): for kClientGetGameData the second text is
// "kClientGetGameDataNotification/unusable". Observing only the first would leave it waiting when
// a reply came but could not be used.
inline constexpr char kClientGetGameConfig[] = "kClientNotificationGetGameConfig";
inline constexpr char kClientGetGameData[] = "kClientGetGameDataNotification";
// The word order differs from kGetMachineConfig: "kClientNotificationGetMachineConfig" against
// "kGetMachineConfigNotification". So a client text cannot be built by putting "Client" into the
// plain one; use the constants.
inline constexpr char kClientGetMachineConfig[] = "kClientNotificationGetMachineConfig";
inline constexpr char kClientGetCrossPromo[] = "kClientNotificationGetCrossPromo";
inline constexpr char kClientDoBonusSpin[] = "kClientDoBonusSpinNotification";
inline constexpr char kClientGetGameDataVersion[] = "kClientGetGameDataVersionNotification";
// Posted in place of the client notification `name` when a reply came but cannot be used, so that
// nobody waits for it.
inline std::string Unusable(const std::string& name) { return name + "/unusable"; }

// Player profile
inline constexpr char kClientGetUserData[] = "kClientGetUserDataNotification";
inline constexpr char kClientGetUniqueID[] = "kClientGetUniqueIDFromServer";
inline constexpr char kClientSyncData[] = "kClientSyncDataNotification";
inline constexpr char kClientGetMachineUnlockData[] = "kClientNotificationGetMachineUnlockData";
inline constexpr char kClientSetAPNSData[] = "kClientSetAPNSDataNotification";
// Three texts lie close together: this one, "kHourlyBonusDataNotification" and
// "kResetHourlyBonusNotification". The last two are answers of the profile's channels.
inline constexpr char kHourlyBonus[] = "kHourlyBonusNotification";
// The names under which the profile's own channels answer.
inline constexpr char kGetUserDataResponse[] = "kGetUserDataNotification";
inline constexpr char kSetUserDataResponse[] = "kSetUserDataNotification";
inline constexpr char kSpinResultResponse[] = "kSpinResultNotification";
inline constexpr char kAddCoinsResponse[] = "kAddCoinsNotification";
inline constexpr char kAchievementResponse[] = "kAchievementNotification";
inline constexpr char kSyncOfflineDataResponse[] = "kSyncOfflineDataResponse";
inline constexpr char kGetUniqueUserIDResponse[] = "kGetUniqueUserIDNotification";
// Has a client twin, kClientSyncData, and a near neighbour, kSyncOfflineDataResponse. All three
// are distinct names.
inline constexpr char kSyncDataResponse[] = "kSyncDataNotification";
inline constexpr char kSetFBAppUserIDResponse[] = "kNotificationSetFBAppUserID";
inline constexpr char kHourlyBonusDataResponse[] = "kHourlyBonusDataNotification";
inline constexpr char kResetHourlyBonusResponse[] = "kResetHourlyBonusNotification";
// Starts with a capital K, unlike its neighbours. Letter case counts when texts are compared, so
// it must be kept.
inline constexpr char kLastLoginResponse[] = "KNotificationLastLogin";
inline constexpr char kSupportDetailsResponse[] = "kSetUserSupportDetailsNotification";
inline constexpr char kGetFriendDataResponse[] = "kGetFriendDataNotification";
inline constexpr char kSetAPNSDataResponse[] = "kSetAPNSDataNotification";
inline constexpr char kGetUnlockedMachinesResponse[] = "kNotificationGetUnlockedMachinesResult";
inline constexpr char kUnlockMachineResponse[] = "kNotificationUnlockMachineResult";
inline constexpr char kCrossPromoShownResponse[] = "kNotificationCrossPromoShown";
inline constexpr char kSetUserSegmentationResponse[] = "kSetUserSegmentationNotification";
inline constexpr char kSetAndroidPushIdResponse[] = "kNotificationSetAndroidPushId";
inline constexpr char kMonetizeSegmentationResponse[] = "kMonetizeSegmentationNotification";
inline constexpr char kViralSegmentationResponse[] = "kViralSegmentationNotification";
inline constexpr char kReturnSegmentationResponse[] = "kReturnSegmentationNotification";

// Slot engine
inline constexpr char kSpinCompleted[] = "spin_completed";
inline constexpr char kReelSpinStopped[] = "reel_spin_stopped";
inline constexpr char kEndStickyWildFreeSpins[] = "EndStickyWildFreeSpins";

// Machine downloads
inline constexpr char kArchiveArrived[] = "CompletedProcess";
inline constexpr char kArchiveFailed[] = "DownloadFailed";
inline constexpr char kArchivesUnpacked[] = "ArchivesUnpacked";

// Screens and minigames
inline constexpr char kCardRevealed[] = "notifCardRevealed";
// The text does not mention machines, so a search for the constant's name will not find a place
// that uses the raw text.
inline constexpr char kOpenMachine[] = "CallBackFromButton";
// On the engine's own center.
inline constexpr char kLikeScreenClosed[] = "LikeScreenClosedNotification";

}  // namespace notification
