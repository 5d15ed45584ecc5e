/*
 * Shares a story or starts a login, depending on what the player asks for. Sharing needs a login,
 * so a guest gets the invitation instead.
 */
#include "popups/login/SocialActions.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/WithContent.h"
#include "popups/login/FBLoginPopUp.h"
#include "screens/loading/LoadingScreen.h"

namespace slots {

void ShareStory(const std::string& feedId) {
    if (!GameUtil::GetInstance()->IsFBLogin()) {
        tolvane::RaisePopUp(engine::MakeRef<FBLoginPopUp>());
        // The story is not kept for after the login; it has to be shared again.
        return;
    }
    WithContent("a story to share", [&](const GameData& content) {
        veltrano::VTFacebookAdapter::GetInstance()->PublishToFeed(*content.GetFeed(feedId));
    });
}

void LogInWithSocialNetwork() {
    // The login choice is recorded before the loading screen is built.
    GameUtil::GetInstance()->SetRelogin();
    tolvane::Misc().SaveBoolean(stored_key::kFBLogin, true);
    tolvane::TransitionTo(engine::MakeRef<LoadingScreen>());
}

}  // namespace slots
