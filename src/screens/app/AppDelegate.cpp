/*
 * Takes the game through launch, pause and resume. Launching connects the view, the root layer and
 * its scene, and hands over the function that pushes the splash screen. Going to the background
 * saves pending state, stamps the time and mutes the sound. Coming back restores the volumes, then
 * uses that stamp to choose between a restart and carrying on.
 */
#include "screens/app/AppDelegate.h"

#include <cstdlib>

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefault.h"
#include "engine/system/Clock.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEGameScene.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVEUserDefaults.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "screens/app/BRMGameLayer.h"
#include "screens/loading/SplashScreen.h"
#include "screens/machine/GamePlayScreen.h"

namespace slots {

using engine::Clock;
using engine::Director;
using engine::MakeRef;
using tolvane::EngineUtils;
using tolvane::Misc;

namespace {

constexpr double kFrameInterval = 1.0 / 60;
// After any longer in the background the game logs in again.
constexpr int64_t kLongestAbsenceSeconds = 3600;

void SetVolumes(float sound, float music) {
    EngineUtils::GetInstance()->setSoundVolume(sound);
    EngineUtils::GetInstance()->setMusicVolume(music);
}

int64_t SecondsAway() {
    const int64_t now = Clock::Seconds();
    // Without a stored stamp the default is now itself, which makes the absence 0 rather than a
    // huge number that would force a restart.
    return now - Misc().GetLong(stored_key::kEnteredBackgroundTime, now);
}

}  // namespace

// Reading the volumes here gives a resume real values to restore even if no pause came before it.
AppDelegate::AppDelegate() { KeepVolumes(); }

AppDelegate::~AppDelegate() { engine::AudioEngine::End(); }

bool AppDelegate::DidFinishLaunching() {
    srand48(Clock::Seconds());
    EngineUtils& utils = *EngineUtils::GetInstance();
    Director& director = Director::Instance();
    director.SetView(engine::GLView::Instance());
    if (TargetPlatform() == kPlatformIPad) utils.setIsIPad(true);
    director.ShowStatistics(true);
    director.SetFrameInterval(kFrameInterval);

    auto scene = MakeRef<tolvane::TVEGameScene>(MakeRef<BRMGameLayer>());
    scene->SetUp();
    utils.setAutoNonRetinaTextureSupport(true);
    // LaunchGame is only handed over here, not called; it is static, so it can be passed as a
    // plain function.
    utils.SetLaunchFunc(&LaunchGame);
    director.RunScene(std::move(scene));
    return true;
}

void AppDelegate::DidEnterBackground() {
    tolvane::TVEUserDefaults::standardUserDefaults()->synchronize();
    Director::Instance().Pause();
    Director::Instance().StopAnimation();
    engine::UserDefault::Flush();
    Player().SavePendingWrites();  // The game may never come back.

    const int64_t now = Clock::Seconds();
    Misc().SaveLong(stored_key::kEnteredBackgroundTime, now);
    engine::AudioEngine::PauseMusic();
    // The volumes must be read before they are set to 0, or the resume would restore silence.
    KeepVolumes();
    SetVolumes(0, 0);
    // The start time is not moved by an ordinary resume, so time away counts too: started at 1000,
    // paused at 1300, resumed at 1500 and paused at 1700, the game saves 300 and then 700.
    Misc().SaveLong(stored_key::kApplicationDuration,
                    now - Misc().GetLong(stored_key::kApplicationStartTime, 0));
    tolvane::Post(notification::kEnterBackground);
}

void AppDelegate::WillEnterForeground() {
    GameUtil::shaderResetRequested = true;  // The GL context may be a new one.
    Director::Instance().Resume();
    Director::Instance().StartAnimation();
    engine::AudioEngine::ResumeMusic();
    SetVolumes(keptSoundVolume_, keptMusicVolume_);

    // An absence of exactly 3600 seconds still carries on; 3601 restarts. A forced update restarts
    // however short the absence was.
    if (SecondsAway() > kLongestAbsenceSeconds || GameData::GetInstance()->HasToForceUpdate()) {
        RestartGame();
    } else if (Player().GetUserID() != kNoUserID && !GameUtil::loadingScreenActive) {
        Player().GetHourlyBonusData();
    }
    tolvane::Post(notification::kEnterForeground);
    GameData::GetInstance()->GetDailyBrimhaulServerTime();
    Misc().SaveBoolean(stored_key::kCanTapMoreGamesButton, true);
}

void AppDelegate::LaunchGame() {
    Misc().SaveLong(stored_key::kApplicationStartTime, Clock::Seconds());
    tolvane::PushScreen(MakeRef<SplashScreen>());
}

void AppDelegate::RestartGame() {
    // As in LaunchGame, the stamp makes the saved duration count from this start.
    Misc().SaveLong(stored_key::kApplicationStartTime, Clock::Seconds());
    // The machine is left while the game data is still in place; the reset comes after.
    GamePlayScreen::LeaveCurrentMachine();
    GameUtil::GetInstance()->ResetAllGameData();
    tolvane::TransitionTo(MakeRef<SplashScreen>());
    GameUtil::segmentedSessionCount = 0;
}

void AppDelegate::KeepVolumes() {
    keptSoundVolume_ = EngineUtils::GetInstance()->getSoundVolume();
    keptMusicVolume_ = EngineUtils::GetInstance()->getMusicVolume();
}

}  // namespace slots
