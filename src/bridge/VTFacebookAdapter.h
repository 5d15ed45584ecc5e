#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace veltrano {

// The game's door to the social-network kit in the shell, for the main thread. What takes time is
// answered later by one of the social network's notifications. A call that cannot reach the shell
// gives false, 0 or nothing: a player who is not logged in and has no friends.
class VTFacebookAdapter : public engine::Object {
public:
    using Texts = std::vector<std::string>;

    static VTFacebookAdapter* GetInstance();

    // Session
    bool IsLoggedIn();
    bool IsCachedTokenLoaded() { return IsLoggedIn(); }
    void LogIntoFBWithPresetPermissions();
    bool OpenSessionWithAllowLoginUI(bool allow);
    void CloseSession();

    // Permissions
    void SetPermissions(const Texts& permissions) { SetReadPermissions(permissions); }
    void SetReadPermissions(const Texts& permissions);
    void GetUserPermission(const std::string& permission, bool flag);
    bool HasGranted(const std::string& permission);
    bool HasDeclined(const std::string& permission);

    // Profile, known once `PopulateUserDetails` has been answered
    void PopulateUserDetails();
    std::string GetUserID();
    std::string GetUserName();
    std::string GetFirstName();
    std::string GetLastName();
    std::string GetEmail();
    std::string GetGender();

    // Friends
    void PopulateFriendsDetails();
    void PopulatePlayingFriendsDetails() { PopulateFriendsDetails(); }
    void PopulateNonPlayingFriendsDetails() { PopulateFriendsDetails(); }
    int GetFriendsCount();
    // Their numeric ids.
    Texts GetFriendsData();
    Texts GetFriendsName();
    int GetNonPlayingFriendsCount();
    std::string GetNonPlayingFriendsName(int index);
    std::string GetNonPlayingFriendsID(int index);

    // Stories; a story and a set of parameters are dictionaries of strings
    void PublishToFeed(const engine::Dictionary& story);
    void PublishToFeedInBackground(const engine::Dictionary& story, bool flag);
    void PostOpenGraphStoryBoardInFB(const std::string& appNamespace, const std::string& baseURL,
                                     const std::string& objectType, const std::string& action,
                                     const std::string& actionSuffix, const std::string& imageURL);
    void PostCustomOpenGraphStoryBoardInFB(const std::string& appNamespace,
                                           const std::string& objectType, const std::string& action,
                                           const std::string& objectURL);
    void PostOpenGraphStoryExplicit(const std::string& appNamespace, const std::string& objectType,
                                    const std::string& action, const std::string& objectURL,
                                    const std::string& message, bool flag);
    void CreateCustomGraphAPICall(const std::string& path, const engine::Dictionary& parameters,
                                  const std::string& method = "GET");

    // Invitations and the like button, which is placed in design points
    void SendAppInvite(const std::string& appLinkURL);
    void SendAppInviteWithCustomImage(const std::string& appLinkURL, const std::string& imageURL);
    void InviteFriends(const std::string& message);
    void ShowFBLikeButton(const std::string& pageID, int x, int y);
    void HideFBLikeButton();

    // Analytics
    void FbLogPurchase(double amount, const std::string& currency, const std::string& item);
    void FbLogEvent(const std::string& name, double value, const engine::Dictionary& parameters);

    // Without effect on this platform
    void SaveNonPlayingFriendsData() {}
    void SaveUserProfilePicture() {}
    void SaveFriendsProfilePicture() {}
    void SendRequest() {}
    void SendRequestToSelectedFriends() {}
    void GetUserPageLikes() {}
    void SendGiftRequest() {}
    void SendGiftRequestTo() {}
    void SendGiftRequestToSelectedFriends() {}
    void SendGiftTo() {}
    void SendGiftToSelectedFriends() {}
    void GetAllAppRequests() {}
    void ClearApprequest() {}
    void FbLogActivateApp() {}
    void SendGift() {}
    void RequestGift() {}
    void GetAllRequests() {}
    void DeleteAppRequest() {}
    bool GetUserPageLikeStatus() { return false; }
    int GetAppRequestCount() { return 0; }
    engine::Ref<engine::Array> GetAppRequestsData() { return engine::MakeRef<engine::Array>(); }
    Texts GetInvitableFriendsData() { return {}; }

private:
    VTFacebookAdapter() = default;
};

}  // namespace veltrano
