#pragma once

// The name of every notification that travels through the notification center.
namespace notification {

// Framework
inline constexpr char kResetShader[] = "ResetShader";
inline constexpr char kResetTextureCache[] = "ShouldResetTextureCacheInNextUpdate";
inline constexpr char kBackButton[] = "TVEScreenManager::HandleBackButtonNotification";
inline constexpr char kEnterBackground[] = "EnterBackground";
inline constexpr char kEnterForeground[] = "EnterForeground";

// Shell
inline constexpr char kGotSlotIconImage[] = "GotSlotIconImage";
inline constexpr char kSendUserSupportMail[] = "kSendUserSupportMailNotification";
inline constexpr char kCrossPromoRewardCoin[] = "CROSS_PROMO_REWARD_COIN";

// Social network
inline constexpr char kFBLoginSuccess[] = "FBSessionLoginSuccess";
inline constexpr char kFBLoginFail[] = "FBSessionLoginFail";
inline constexpr char kFBLogoutSuccess[] = "FBSessionLogoutSuccess";
inline constexpr char kFBLogoutFail[] = "FBSessionLogoutFail";
inline constexpr char kFBUserDataReceived[] = "FBUserDataRecievedNotification";
inline constexpr char kFBUserDataFailed[] = "FBUserDataFetchFailedNotification";
inline constexpr char kFBFriendsReceived[] = "FBFriendsDataReceivedNotification";
inline constexpr char kFBFriendsFailed[] = "FBFriendsDataFailedNotification";
inline constexpr char kFBNonPlayingFriendsReceived[] =
    "FBNonPlayingFriendsDataReceivedNotification";
inline constexpr char kFBNonPlayingFriendsFailed[] = "FBNonPlayingFriendsDataFailedNotification";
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
inline constexpr char kOlderFBNonPlayingFriendsReceived[] =
    "FBNonPlayingFriendsDataRecievedNotification";
inline constexpr char kOlderFBAppUserIDReceived[] = "FBAppUserIDRecievedNotification";
inline constexpr char kOlderFBFeedPublishSuccess[] = "FacebookPublishFeedSuccess";
inline constexpr char kOlderFBInviteSuccess[] = "FacebookInviteFriendsSuccess";
inline constexpr char kGotNewImage[] = "GotNewImage";

// Request channel

// Game configuration and content
inline constexpr char kGetGameConfig[] = "kNotificationGetGameConfig";
inline constexpr char kGetGameData[] = "kGetGameDataNotification";
inline constexpr char kGetMachineConfig[] = "kGetMachineConfigNotification";
inline constexpr char kGetCrossPromo[] = "kNotificationGetCrossPromo";
inline constexpr char kDoBonusSpin[] = "kDoBonusSpinNotification";
inline constexpr char kGetGameDataVersion[] = "kGetGameDataVersionNotification";
inline constexpr char kDailyBrimhaul[] = "kNotificationDailyBrimhaul";
inline constexpr char kResetDailyBrimhaul[] = "kNotificationResetDailyBrimhaul";
inline constexpr char kClientGetGameConfig[] = "kClientNotificationGetGameConfig";
inline constexpr char kClientGetGameData[] = "kClientGetGameDataNotification";
inline constexpr char kClientGetMachineConfig[] = "kClientNotificationGetMachineConfig";
inline constexpr char kClientGetCrossPromo[] = "kClientNotificationGetCrossPromo";
inline constexpr char kClientDoBonusSpin[] = "kClientDoBonusSpinNotification";
inline constexpr char kClientGetGameDataVersion[] = "kClientGetGameDataVersionNotification";

// Player profile

// Slot engine
inline constexpr char kSpinCompleted[] = "spin_completed";
inline constexpr char kReelSpinStopped[] = "reel_spin_stopped";

// Machine downloads

// Screens and minigames

}  // namespace notification
