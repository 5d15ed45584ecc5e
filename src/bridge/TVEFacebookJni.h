#pragma once

#include <string>

#include "bridge/Texts.h"

// The calls into the older social-network class, for shells that still have it. This game's
// shell does not, so there each of them fails.
namespace bridge {

// Session
bool IsLoggedInJni();
bool OpenSessionWithAllowLoginUIJni(bool allow);
void CloseSessionJni();
void SetPermissionsJni(const Texts& permissions);

// Profile
void PopulateUserDetailsJni();
std::string GetUserIDJni();
std::string GetUserNameJni();
std::string GetEmailJni();
std::string GetFirstNameJni();
std::string GetLastNameJni();
std::string GetGenderJni();
void GetAppUserIDJni();

// Friends
void PopulateFriendsDetailsJni();
void PopulatePlayingFriendsDetailsJni();
void PopulateNonPlayingFriendsDetailsJni();
int GetFriendsCountJni();
Texts GetFriendsDataJni();
int GetNonPlayingFriendsCountJni();
std::string GetNonPlayingFriendsNameJni(int index);
std::string GetNonPlayingFriendsIDJni(int index);
inline void SaveNonPlayingFriendsDataJni() {}  // The shell keeps them unasked.

// Pictures
void SaveUserProfilePictureJni(const std::string& userId);
void SaveFriendsProfilePictureJni();
void RemoveImageJni(const std::string& path);

// Stories, requests, likes and analytics
void PublishToFeedJni(const Texts& keys, const Texts& values);
void PublishToFeedInBackgroundJni(const Texts& keys, const Texts& values);
void SendRequestJni(const std::string& message);
void SendRequestToSelectedFriendsJni(const std::string& message, const Texts& friendIds);
void GetUserLikeStatusOfPageJni(const std::string& pageId);
bool IsPageLikedJni();
void FbLogPurchaseJni(double amount, const std::string& currency, const std::string& item);
void FbLogEventJni(const Texts& keys, const Texts& values, const std::string& name, double value);

}  // namespace bridge
