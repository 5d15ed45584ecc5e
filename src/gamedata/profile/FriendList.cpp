#include "gamedata/profile/FriendList.h"

#include "bridge/VTFacebookAdapter.h"
#include "engine/core/String.h"
#include "gamedata/profile/AccountCalls.h"

namespace slots {

using veltrano::VTFacebookAdapter;

void FriendList::Reset() {
    count = -1;
    friends.clear();
    const engine::Lock lock(picturesMutex_);
    newImageCount_ = 0;
}

void FriendList::Request(CallQueue& calls) const {
    const int playing = VTFacebookAdapter::GetInstance()->GetFriendsCount();
    std::vector<std::string> userIDs;
    for (const std::string& id : VTFacebookAdapter::GetInstance()->GetFriendsData()) {
        if (std::ssize(userIDs) < playing) userIDs.push_back(SocialUserID(id));
    }
    calls.Send(profile_call::kGetFriends, {JsonArray(userIDs)}, {GetFriendsDataResponse});
}

void FriendList::ObservePictures() {
    pictureObserver_.Observe(notification::kGotNewImage,
                             [this](engine::Object* path) { AddPicture(engine::TextOf(path)); });
}

void FriendList::AddPicture(const std::string& path) {
    if (CountPicture(path) > VTFacebookAdapter::GetInstance()->GetFriendsCount()) {
        pictureObserver_.Stop();
    }
}

int FriendList::CountPicture(const std::string& path) {
    const engine::Lock lock(picturesMutex_);
    newImagePaths_.push_back(path);
    return ++newImageCount_;
}

std::vector<std::string> FriendList::PicturePaths() const {
    const engine::Lock lock(picturesMutex_);
    return newImagePaths_;
}

}  // namespace slots
