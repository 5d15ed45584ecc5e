/*
 * Drives the loading from the request for the configuration to the change to the lobby. Each frame
 * looks for a silence that has lasted too long, steps the login and moves the bar towards the
 * limit the login has earned. Answers come in through observers and restart the time-out, while a
 * failure drops the observers and raises the connection popup. Pressing that popup's button starts
 * over from the splash screen. Queries of server data run inside a wrapper that turns a JSON error
 * into such a failure.
 */
#include "screens/loading/LoadingScreen.h"

#include "Notifications.h"
#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/ActivityJni.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/services/json/TVEJson.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/kit/SharedArt.h"
#include "popups/notices/ConnectionLostPopUp.h"
#include "popups/notices/MaintenanceModePopUp.h"
#include "popups/notices/ShutDownPopUp.h"
#include "screens/loading/SplashScreen.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/options/SoundSetting.h"

namespace slots {

using engine::Clock;
using engine::MakeRef;
using tolvane::Misc;
using tolvane::PopUps;
using tolvane::RaisePopUp;

namespace {

// With the last reply at second 1000, second 1090 is still in time and 1091 is not.
constexpr int64_t kTimeOutSeconds = 90;
constexpr double kProgressPerFrame = 0.4;
constexpr int kMostRunsCounted = 10;

bool HasUserID() { return Player().GetUserID() != kNoUserID; }

// A stored 9 becomes 10, and from then on the count stays at 10 and is written no more.
void CountRun() {
    GameUtil::appRunCount = Misc().GetInteger(stored_key::kAppRunCount, 0);
    if (GameUtil::appRunCount < kMostRunsCounted) {
        Misc().SaveInteger(stored_key::kAppRunCount, ++GameUtil::appRunCount);
    }
}

void CountSession() {
    Misc().SaveInteger(stored_key::kLogSessionCount,
                       Misc().GetInteger(stored_key::kLogSessionCount, 0) + 1);
}

const char* StatusText() {
    const GameUtil& game = *GameUtil::GetInstance();
    if (!game.IsReLogin()) return "Loading";
    return game.IsFBLogin() ? "Logging in with Facebook" : "Logging in as Guest";
}

}  // namespace

// The login only stores the two callbacks here and calls neither, so it does not matter that
// lastReplyTime_ is set after it.
LoadingScreen::LoadingScreen()
    : login_({.answered = [this] { ResetTimeOut(); }, .failed = [this] { Fail(); }}),
      lastReplyTime_(Clock::Seconds()) {
    PopUps().setDelegator(this);
}

void LoadingScreen::LoadContent() {
    GameUtil::loadingScreenActive = true;
    PopUps().dismissAll();
    // Again, because a screen that has just been unloaded may have handed the role on.
    PopUps().setDelegator(this);
    CountRun();
    observations_.Add(notification::kServerConnectionLost, [this] { AddConnectionLostPopUp(); });
    ApplySoundSetting();
    // Built here and not in the constructor because its sheets must be loaded first. Update and
    // Draw use it unchecked, so they must not run before this.
    view_.emplace();
    // While the player waits, so that the first popup of the lobby or a machine decodes nothing.
    tolvane::TVETextureCache::FillAhead(SharedArt());
    RevealScreen();
    Misc().KeepScreenOn(true);
    StartLoading();
}

void LoadingScreen::UnloadContent() {
    Misc().KeepScreenOn(false);
    ForceRemoveAllObservers();
    GameUtil::loadingScreenActive = false;
}

void LoadingScreen::Update(int64_t) {
    CheckTimeOut();
    // The bar moves before the order's step, so a limit raised by that step shows from the next
    // frame on.
    Consult([this] {
        login_.StepLogin();
        StepProgress();
        login_.StepOrder();
    });
    view_->Update();
}

void LoadingScreen::Draw() { view_->Draw(StatusText(), HasUserID()); }

void LoadingScreen::HandleTouchAtX(int x, int y) {
    if (HasUserID()) view_->SupportArea().Press(x, y);
}

void LoadingScreen::HandleTouchEndAtX(int x, int y) {
    if (view_->SupportArea().Release(x, y)) Misc().ShowSupportWebView();
}

void LoadingScreen::HandleBackButton() { bridge::QuitGameJni(); }

void LoadingScreen::PopUpCallback(int popUpID, int result) {
    // A popup that closes without a choice changes nothing.
    if (result == PopUp::kNoButton) return;
    switch (popUpID) {
        case kConnectionLostPopUp:
        case kMaintenanceModePopUp: StartOver(); break;
        case kShutDownPopUp: ShutDownPopUp::OpenChosenGame(result); break;
        case kForceUpdatePopUp: Misc().OpenURL(settings::kStorePageUrl); break;
    }
}

void LoadingScreen::getHourlyBonus() {
    // Observed before the request goes out, so that even an immediate answer is heard.
    observations_.Add(notification::kHourlyBonus, [this] { getHourlyBonusResponse(); });
    Player().GetHourlyBonusData();
}

void LoadingScreen::getHourlyBonusResponse() {
    observations_.Remove(notification::kHourlyBonus);
    ResetTimeOut();
    EnterLobby();
}

void LoadingScreen::StartLoading() {
    // Read from storage on each loading; with nothing stored the player counts as a guest.
    GameUtil::GetInstance()->SetFBLogin(Misc().GetBoolean(stored_key::kFBLogin, false));
    if (!Misc().IsConnectedToNetwork()) {
        AddConnectionLostPopUp();
        return;
    }
    observations_.Add(notification::kClientGetGameConfig,
                      [this] { Consult([this] { GameConfigResponse(); }); });
    observations_.Add(notification::Unusable(notification::kClientGetGameConfig),
                      [this] { Fail(); });
    GameData::GetInstance()->GetGameConfig();
}

// The first condition that holds wins: shutdown, then forced update, then maintenance. The login
// starts, and the session is counted, only when none of them applies.
void LoadingScreen::GameConfigResponse() {
    observations_.Remove(notification::kClientGetGameConfig);
    observations_.Remove(notification::Unusable(notification::kClientGetGameConfig));
    GameData& config = *GameData::GetInstance();
    if (config.HasToShutDown()) {
        RaisePopUp(MakeRef<ShutDownPopUp>());
    } else if (config.HasToForceUpdate()) {
        Misc().ShowNativeForceUpdateAlert(config.forceUpdateTitle, config.forceUpdateMessage,
                                          config.forceUpdateButtonTitle, settings::kStorePageUrl);
    } else if (config.IsMaintenanceMode()) {
        RaisePopUp(MakeRef<MaintenanceModePopUp>(config.GetMaintenanceModeTitle(),
                                                 config.GetMaintenanceModeMsg(),
                                                 config.GetMaintenanceModeButton()));
    } else {
        login_.Start();
        CountSession();
    }
}

void LoadingScreen::CheckTimeOut() {
    // The flag keeps a long silence from asking for the popup again in every frame.
    if (lastReplyTime_ + kTimeOutSeconds >= Clock::Seconds() || connectionLostShown_) return;
    connectionLostShown_ = true;
    AddConnectionLostPopUp();
}

// The bar climbs 0.4 a frame and waits at the login's limit: at a limit of 45 it stops once it has
// reached 45. The lobby opens only after the limit is 100 and the bar has caught up, which takes
// about 250 frames from zero.
void LoadingScreen::StepProgress() {
    if (progress_ < login_.getLimit()) {
        progress_ = static_cast<float>(progress_ + kProgressPerFrame);
        view_->UpdateProgressBar(progress_);
    } else if (progress_ >= 100) {
        EnterLobby();
    }
}

void LoadingScreen::EnterLobby() {
    // Set before the lobby screen is constructed, so the flag already holds by then.
    GameUtil::enteredLobbyFromLoading = true;
    tolvane::TransitionTo(MakeRef<LobbyScreen>());
}

// Only a JsonError counts as unusable server data; any other exception passes on to the caller.
void LoadingScreen::Consult(const std::function<void()>& work) {
    try {
        work();
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("Loading cannot use what the server sent: %s", error.what());
        Fail();
    }
}

// With no observers left, no late answer takes the popup away again.
void LoadingScreen::Fail() {
    ForceRemoveAllObservers();
    AddConnectionLostPopUp();
}

void LoadingScreen::ResetTimeOut() {
    lastReplyTime_ = Clock::Seconds();
    // A reply that arrives while the connection popup is up takes it down, and the loading goes
    // on. Any other popup stays.
    if (PopUps().getCurrentPopUp() != kConnectionLostPopUp) return;
    PopUps().removePopUp();
    connectionLostShown_ = false;  // Or a second silence would leave the player with no way on.
}

void LoadingScreen::AddConnectionLostPopUp() {
    // A popup already on show, such as the maintenance notice, is not covered by this one.
    if (PopUps().count() > 0) return;
    ResetTimeOut();
    // Must follow ResetTimeOut, which can clear the flag.
    connectionLostShown_ = true;
    RaisePopUp(MakeRef<ConnectionLostPopUp>());
}

// Clears both sets of observers, the screen's and the login's. Abandon also lowers the raised
// flags, so later frames find no step to take.
void LoadingScreen::ForceRemoveAllObservers() {
    observations_.Clear();
    login_.Abandon();
}

void LoadingScreen::StartOver() {
    // Observers go before the connections are purged, so nothing announced during the purge is
    // heard here.
    ForceRemoveAllObservers();
    GameData::GetInstance()->PurgeGameDataDataConnections();
    Player().PurgeUserDataConnections();
    tolvane::TransitionTo(MakeRef<SplashScreen>());
}

}  // namespace slots
