/*
 * Checks the application around its screens: what is known before the first frame, how sound and
 * time records behave across the background, and when a return asks for the hourly bonus. The
 * tests move the clock and the host's foreground state themselves and read the results from stored
 * values and server requests.
 */
#include "bridge/MiscAdapter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/system/Clock.h"
#include "framework/screen/EngineUtils.h"
#include "gamedata/GameUtil.h"
#include "support/GameTest.h"

namespace slots {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using tolvane::Misc;

class Application : public test::GameTest {
protected:
    Application() : GameTest(desktop::DrivenGame::Picture::OnePixel, 1280, 720) {}

    tolvane::EngineUtils& utils = *tolvane::EngineUtils::GetInstance();
    // Initialised after the GameTest base, and compared with the start time that the application
    // stored for itself.
    const int64_t launchTime = engine::Clock::Seconds();
};

TEST_F(Application, HasItsSplashScreenAndKnowsTheDeviceBeforeTheFirstFrame) {
    EXPECT_EQ(game.ScreenName(), "SplashScreen");
    EXPECT_EQ(GameUtil::GetInstance()->GetDeviceResolution(), "1280x720");
    EXPECT_EQ(GameUtil::GetInstance()->GetDeviceType(), Misc().GetDeviceModel());
    EXPECT_EQ(Misc().GetLong("ApplicationStartTime", 0), launchTime);
    EXPECT_FALSE(utils.getIsIPad());
}

TEST_F(Application, IsSilentInTheBackgroundAndComesBackAsItWas) {
    engine::AudioEngine::PlayMusic("ItemClick.wav", /*loop=*/true);
    utils.setSoundVolume(0.5f);
    // These 90 seconds must show up twice: added to the launch time and as the duration.
    engine::Clock::AdvanceSeconds(90);

    game.host().EnterBackground();
    EXPECT_FALSE(engine::AudioEngine::IsMusicPlaying());
    EXPECT_EQ(utils.getSoundVolume(), 0);
    EXPECT_EQ(Misc().GetLong("enteredBackgroundTime", 0), launchTime + 90);
    EXPECT_EQ(Misc().GetLong("ApplicationDuration", 0), 90);

    game.host().EnterForeground();
    EXPECT_TRUE(engine::AudioEngine::IsMusicPlaying());
    EXPECT_EQ(utils.getSoundVolume(), 0.5f);
    EXPECT_TRUE(Misc().GetBoolean("canTapMoreGamesButton", false));
}

TEST_F(Application, AsksForTheHourlyBonusOnReturnOnlyForAPlayerWhoIsNotStillLoading) {
    constexpr char kBonusTime[] = "User.requestBonusTime";
    game.Away(10);
    EXPECT_THAT(server.Requests(kBonusTime), IsEmpty());

    LogIn();
    // Logging in may already have asked, so later counts are measured from here.
    const size_t asked = server.Requests(kBonusTime).size();
    // The loading case comes first because it must leave the count unchanged; the other order
    // would put its expectation one request short.
    for (const bool loading : {true, false}) {
        GameUtil::loadingScreenActive = loading;
        game.Away(10);
        EXPECT_THAT(server.Requests(kBonusTime), SizeIs(loading ? asked : asked + 1));
    }
}

}  // namespace
}  // namespace slots
