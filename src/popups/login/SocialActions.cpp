#include "popups/login/SocialActions.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "engine/system/Log.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "popups/login/FBLoginPopUp.h"
#include "screens/loading/LoadingScreen.h"

namespace slots {

void ShareStory(const std::string& feedId) {
    if (!GameUtil::GetInstance()->IsFBLogin()) {
        tolvane::RaisePopUp(engine::MakeRef<FBLoginPopUp>());
        return;
    }
    try {
        const auto story = GameData::GetInstance()->GetFeed(feedId);
        veltrano::VTFacebookAdapter::GetInstance()->PublishToFeed(*story);
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The story %s cannot be shared: %s", feedId.c_str(), error.what());
    }
}

void LogInWithSocialNetwork() {
    GameUtil::GetInstance()->SetRelogin();
    tolvane::Misc().SaveBoolean(stored_key::kFBLogin, true);
    tolvane::TransitionTo(engine::MakeRef<LoadingScreen>());
}

}  // namespace slots
