/*
 * Taps the rows of the options dialog over an open machine and checks what each one changes:
 * volumes, stored settings, the screen shown or the requests reported by the shell. The fixture
 * logs in and opens the machine, and OpenOptions then brings up the dialog and empties the event
 * list. Checks on reported events therefore cover just the time since the latest opening.
 */
#include "Settings.h"
#include "bridge/MiscAdapter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/system/Clock.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "screens/options/OptionScreen.h"
#include "support/MachineTest.h"

namespace slots {
namespace {

using engine::AudioEngine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using tolvane::Misc;

// Touch points in screen units. From kStats down to kLogin the rows lie 31 or 32 apart, and kText
// and kMail share one row, so a change of the layout has to be carried over here.
constexpr Point kSettingsButton{463, 305};
constexpr Point kClose{420, 293};
constexpr Point kStats{360, 240};
constexpr Point kNotifications{372, 208};
constexpr Point kSound{372, 176};
constexpr Point kText{300, 145};
constexpr Point kMail{372, 145};
constexpr Point kRate{372, 113};
constexpr Point kSupport{360, 81};
constexpr Point kLogin{360, 49};

class OptionScreenTest : public test::MachineTest {
protected:
    OptionScreenTest() {
        LogInWith(5000);
        OpenMachine();
    }

    void OpenOptions() {
        game.Tap(kSettingsButton);
        ASSERT_EQ(game.ScreenName(), "OptionScreen");
        // Drops what the login and the machine have reported, so that tests can expect exact lists
        // of events.
        shellEvents.clear();
    }

    // Gathers the framework's own settings and the audio engine's volumes, so a switch that
    // reaches just one of the two is caught.
    static std::vector<float> Volumes() {
        const auto& framework = *tolvane::EngineUtils::GetInstance();
        return {framework.getMusicVolume(), framework.getSoundVolume(), AudioEngine::MusicVolume(),
                AudioEngine::EffectsVolume()};
    }
};

TEST_F(OptionScreenTest, TheSoundSwitchSilencesEverythingAndIsRemembered) {
    OpenOptions();
    Shot("options");
    game.Tap(kSound);
    EXPECT_THAT(Volumes(), testing::Each(0));
    // The default is the opposite of the expected value, so a setting that was never stored fails
    // the check. The other reads of settings here work the same way.
    EXPECT_FALSE(Misc().GetBoolean("sound", true));

    game.Tap(kClose);
    OpenOptions();
    game.Tap(kSound);
    EXPECT_THAT(Volumes(), testing::Each(1));
    EXPECT_TRUE(Misc().GetBoolean("sound", false));
}

TEST_F(OptionScreenTest, TheNotificationSwitchCancelsTheReminderOrSetsItForTheRestOfTheHour) {
    OpenOptions();
    game.Tap(kNotifications);
    Shot("options-off");
    EXPECT_THAT(Reported("reminders cancelled"), SizeIs(1));
    EXPECT_FALSE(Misc().GetBoolean("notificationEnabled", true));

    game.Back();
    OpenOptions();
    game.Press(kNotifications);
    // Set between press and release, so that hardly any time passes before the switch acts. With
    // the bonus 1000 seconds old, 3600 - 1000 = 2600 seconds of the hour remain.
    GameUtil::GetInstance()->setLastBonusTime(engine::Clock::Seconds() - 1000);
    game.Release(kNotifications);
    EXPECT_THAT(Reported("reminder"), ElementsAre("2600"));
    EXPECT_TRUE(Misc().GetBoolean("notificationEnabled", false));
}

TEST_F(OptionScreenTest, InvitationsAndRatingKeepTheDialogOpenAndSupportClosesIt) {
    OpenOptions();
    for (Point button : {kText, kMail, kRate}) game.Tap(button);
    EXPECT_EQ(game.ScreenName(), "OptionScreen");
    game.Tap(kSupport);

    EXPECT_THAT(Reported("composer"), ElementsAre(StartsWith("text"), StartsWith("e-mail")));
    EXPECT_THAT(Reported("address"),
                ElementsAre(settings::kStorePageUrl, StartsWith(settings::kSupportFormUrl)));
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");
}

TEST_F(OptionScreenTest, AGuestLogsInButNotBySlidingOffTheButton) {
    WriteSocialProfile();
    OpenOptions();
    // The finger goes down on the login button and comes up on the support button. The empty event
    // list shows that support did not act either.
    game.Drag(kLogin, kSupport, 4);
    EXPECT_THAT(shellEvents, IsEmpty());
    EXPECT_FALSE(Misc().GetBoolean("FBLogin", false));

    game.Tap(kLogin);
    EXPECT_TRUE(Misc().GetBoolean("FBLogin", false));
    ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
    EXPECT_TRUE(game.Until([] { return Player().GetUserID() == "slots_1235"; }));
}

TEST_F(OptionScreenTest, ASocialPlayerHasNoLoginRow) {
    // Has to come before the dialog opens, which then leaves out the login row.
    GameUtil::GetInstance()->SetFBLogin(true);
    OpenOptions();
    Shot("options-social");
    game.Tap(kLogin);
    EXPECT_FALSE(game.InTransition());
    EXPECT_FALSE(GameUtil::GetInstance()->IsReLogin());
}

TEST_F(OptionScreenTest, TheStatisticsTakeItsPlaceAndBothGiveBackExactlyTheirTextures) {
    const auto uses = [] {
        std::vector<int> counts;
        for (const char* name : {"popups", "optionScreen", "statscreen", "a_1", "a_22",
                                 "impressBT_10_0", "impressBT_36_0", "impressBT_36_normal_0",
                                 "impressBT_40_0", "impressBT_40_normal_0", "borisblack_70_0"}) {
            counts.push_back(tolvane::TVETextureCache::GetUseCount(name));
        }
        return counts;
    };
    // Taken with the machine already open, because it may use some of these textures itself. The
    // counts must return to these values, not to zero.
    const std::vector<int> before = uses();

    OpenOptions();
    game.Tap(kStats);
    EXPECT_EQ(game.ScreenName(), "StatsScreen");
    // One step back leads to the machine and not to the options, since the statistics replaced
    // that dialog.
    game.Back();
    game.Wait();
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");
    EXPECT_EQ(uses(), before);
}

}  // namespace
}  // namespace slots
