#pragma once

#include <string>
#include <vector>

#include "engine/system/Mutex.h"
#include "engine/system/NotificationCenter.h"
#include "gamedata/profile/CallQueue.h"
#include "gamedata/profile/FriendsData.h"

namespace slots {

// The player's friends on the social network, and their pictures as the shell delivers them.
class FriendList {
public:
    int count = 0;
    std::vector<engine::Ref<FriendsData>> friends;

    void Reset();
    // Asks the server about the friends who play. Nothing reads its answer.
    void Request(CallQueue& calls) const;

    // Pictures may arrive on any of the shell's threads. One more than there are friends is the
    // player's own, and the last to be waited for.
    void ObservePictures();
    void AddPicture(const std::string& path);
    std::vector<std::string> PicturePaths() const;

private:
    // The lobby shows no friends, so nothing of the reply is kept.
    static void GetFriendsDataResponse(const std::string& /*reply*/) {}

    // Returns how many there are now.
    int CountPicture(const std::string& path);

    mutable engine::Mutex picturesMutex_;
    std::vector<std::string> newImagePaths_;
    int newImageCount_ = 0;
    engine::NotificationObserver pictureObserver_;
};

}  // namespace slots
