/*
 * Declares plain functions through which the game reaches the shell's social-network kit without
 * seeing any JNI types. They fall into questions that return the shell's answer at once and
 * requests that return nothing, whose outcome arrives later, if at all, as a notification.
 * Requests that fill in details therefore come before the getters that read them.
 */
#pragma once

#include <string>

#include "bridge/Texts.h"

// The calls into the shell's social-network kit.
namespace bridge {

// Session
bool VTIsLoggedInJni();
void VTDoFBLoginWithPermissionsJni();
// Unlike the other ways to log in or out here, this one returns a bool at once.
bool VTOpenSessionWithAllowLoginUIJni(bool allow);
void VTCloseSessionJni();
void VTDoFBLogOutJni();

// Permissions
void VTSetReadPermissionsJni(const Texts& permissions);
// Returns nothing, unlike the two questions below, which answer for one permission at once.
void VTGetUserPermissionJni(const std::string& permission, bool flag);
bool VTHasGrantedJni(const std::string& permission);
bool VTHasDeclinedJni(const std::string& permission);
void RequestFBForReadPermissionJni(const Texts& permissions);
void RequestFBForPublishPermissionJni(const Texts& permissions);
void ForceFBRequestForReadPermissionJni(const Texts& permissions);
void ForceFBRequestForPublishPermissionJni(const Texts& permissions);

// Profile
void VTPopulateUserDetailsJni();
std::string VTGetUserIDJni();
std::string VTGetUserNameJni();
std::string VTGetFirstNameJni();
std::string VTGetLastNameJni();
std::string VTGetEmailJni();
std::string VTGetGenderJni();
// Answers without calling the shell, so the path is empty whether or not anyone is logged in.
inline std::string VTGetImagePathJni() { return {}; }  // The kit keeps no pictures.

// Friends
void VTPopulateFriendsDetailsJni();
// Answers at once with what the shell holds now; it does not wait for a request that is still
// running.
int VTGetFriendsCountJni();
Texts VTGetFriendsDataJni();
Texts VTGetFriendsNameJni();
int VTGetNonPlayingFriendsCountJni();
// Fetches one name per call, so a loop over all of them crosses into the shell once for each.
std::string VTGetNonPlayingFriendsNameJni(int index);
std::string VTGetNonPlayingFriendsIDJni(int index);

// Stories
void VTPublishToFeedJni(const Texts& keys, const Texts& values);
void VTPublishToFeedInBackgroundJni(const Texts& keys, const Texts& values, bool flag);
void VTPublishOpenGraphStoryJni(const std::string& path, const std::string& objectType,
                                const std::string& objectURL);
void VTPublishOpenGraphStoryExplicitJni(const std::string& path, const std::string& objectType,
                                        const std::string& objectURL, const std::string& message,
                                        bool flag);
void VTCustomGraphAPICallJni(const std::string& path, const std::string& query,
                             const std::string& method);

// Invitations, the like button and analytics
void VTSendAppInviteJni(const std::string& appLinkURL, const std::string& imageURL);
void VTInviteFriendsJni(const std::string& message);
void VTShowFBLikeButtonJni(const std::string& pageID, int x, int y);
void VTHideFBLikeButtonJni();
void VTFbLogPurchaseJni(double amount, const std::string& currency, const std::string& item);
void VTFbLogEventJni(const Texts& keys, const Texts& values, const std::string& name, double value);

}  // namespace bridge
