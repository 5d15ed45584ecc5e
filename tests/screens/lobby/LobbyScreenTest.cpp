/*
 * Checks what a visit to the lobby puts in the pop-up queue, in which order, and what each answer
 * pays, stores or raises next. What is shown depends on the number of the visit, the login, and
 * anything still owed to the player, so many tests visit repeatedly and compare the whole queue.
 * Pop-ups left open would carry over, so they are closed between visits. Rewards are checked
 * against the balance, and must be paid once.
 */
#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "popups/bonus/HourlyBonusPopUp.h"
#include "popups/bonus/IncentivesPopUp.h"
#include "popups/bonus/WelcomeBonusPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/notices/QuitPopUp.h"
#include "popups/notices/SunsetPopUp.h"
#include "popups/prompts/RateScreen.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/unlock/MachinePopUp.h"
#include "screens/lobby/LobbyTest.h"

namespace {

using namespace slots;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using tolvane::Misc;

using LobbyVisits = test::LobbyTest;

TEST_F(LobbyVisits, ANewGuestIsWelcomedAndThenInvitedToLogIn) {
    LogIn();
    EXPECT_THAT(Visit(), ElementsAre(kWelcomeBonusPopUp, kSunsetPopUp));
    Shot("lobby-welcome");

    Answer(kWelcomeBonusPopUp, WelcomeBonusPopUp::kBegin);
    // The login invitation is added only when the welcome is answered, and goes behind what was
    // already waiting.
    EXPECT_THAT(Queued(), ElementsAre(kSunsetPopUp, kFBLoginPopUp));
    EXPECT_EQ(Player().GetTotalCoins(), 20'000);
    Answer(kSunsetPopUp, SunsetPopUp::kHalvesta);
    EXPECT_THAT(Reported("address"), ElementsAre(GameData::GetInstance()->halURL()));

    Answer(kFBLoginPopUp, FBLoginPopUp::kConnect);
    // Connecting stores the login choice and sends the player through the loading screen again.
    EXPECT_TRUE(Misc().GetBoolean("FBLogin", false));
    EXPECT_TRUE(game.UntilScreen("LoadingScreen"));
}

TEST_F(LobbyVisits, EachVisitQueuesWhatItsNumberCallsFor) {
    LogInWith(kCoins);
    // One row for each visit in turn: the login invitation comes with every second visit, the
    // rating prompt with every third, so the sixth has both.
    const PopUps expected[] = {{kSunsetPopUp},
                               {kSunsetPopUp, kFBLoginPopUp},
                               {kSunsetPopUp, kRatePopUp},
                               {kSunsetPopUp, kFBLoginPopUp},
                               {kSunsetPopUp},
                               {kSunsetPopUp, kRatePopUp, kFBLoginPopUp}};
    for (const PopUps& popUps : expected) {
        EXPECT_EQ(Visit(), popUps) << GameUtil::GetInstance()->GetLobbyScreenOpenCount();
        ClosePopUps();
    }
    EXPECT_EQ(server.Field("activity_count"), "1");  // They were all one session.
}

TEST_F(LobbyVisits, NobodyIsAskedForWhatTheyHaveJustDone) {
    LogInWith(kCoins);
    const auto sixthVisit = [this] {
        ClosePopUps();
        ClearScreens();
        // Set to 5, the counter makes the next visit the sixth, where both the rating prompt and
        // the login invitation are due.
        GameUtil::GetInstance()->SetLobbyScreenOpenCount(5);
    };
    sixthVisit();
    // A player who comes straight from loading is spared the login invitation, though the visit's
    // number calls for it.
    GameUtil::enteredLobbyFromLoading = true;
    EXPECT_THAT(Visit(), ElementsAre(kSunsetPopUp, kRatePopUp));
    Answer(kSunsetPopUp, SunsetPopUp::kClose);
    // Going to the store marks the game as rated, which removes the prompt from the next sixth
    // visit.
    Answer(kRatePopUp, RateScreen::kGo);

    sixthVisit();
    GameUtil::GetInstance()->SetFBLogin(true);
    EXPECT_THAT(Visit(), ElementsAre(kSunsetPopUp));
}

TEST_F(LobbyVisits, TheBackKeyClosesPopUpsAndThenOffersToQuit) {
    LogIn();
    Visit();
    // The queue after each press. The first press closes the welcome, which brings the login
    // invitation as its button would; with nothing left, the key raises the quit pop-up, and one
    // more press closes that.
    const PopUps expected[] = {
        {kSunsetPopUp, kFBLoginPopUp}, {kFBLoginPopUp}, {}, {kQuitPopUp}, {}};
    for (const PopUps& popUps : expected) {
        game.Back();
        EXPECT_EQ(Queued(), popUps);
    }
    // Yes comes last, because a quit request made earlier would spoil the checks for the other
    // two.
    for (const int button : {QuitPopUp::kNo, QuitPopUp::kClose, QuitPopUp::kYes}) {
        game.Back();
        Answer(kQuitPopUp, button);
        EXPECT_THAT(Queued(), IsEmpty());
        EXPECT_EQ(shell.QuitRequested(), button == QuitPopUp::kYes);
    }
}

TEST_F(LobbyVisits, EachPromotedGameIsPaidForOnce) {
    LogInWith(kCoins);
    GameData::GetInstance()->GetCrossPromo();
    for (int promotion = 1; promotion <= 3; ++promotion) {
        Misc().SaveBoolean("AddCrossPromoCoins", true);
        Visit();
        Answer(kIncentivesPopUp, IncentivesPopUp::kCollect);
        EXPECT_EQ(Player().GetTotalCoins(), kCoins + promotion * 5000);
        // The default is the opposite of what is expected, so a missing value fails the check too.
        EXPECT_FALSE(Misc().GetBoolean("AddCrossPromoCoins", true));
        ClosePopUps();
    }
    // After three promotions, 15000 coins in all, a fourth finds nothing left to pay: no pop-up
    // appears and the flag stays set.
    Misc().SaveBoolean("AddCrossPromoCoins", true);
    EXPECT_EQ(Visit().front(), kSunsetPopUp);
    EXPECT_TRUE(Misc().GetBoolean("AddCrossPromoCoins", false));
}

TEST_F(LobbyVisits, ALevelUpOrAchievementInTheLobbyIsAnswered) {
    LogInWith(kCoins);
    Player().SetXP(GameData::GetInstance()->GetLevelLimit(4));
    // Unlocked already, so that the level-up's one unlock goes to the second machine.
    Player().UnlockMachine("petsonboard", 0);
    // The level-up and its unlock go ahead of the regular notice.
    EXPECT_THAT(Visit(),
                ElementsAre(kLevelUnlockedPopUp, kMachineUnlockSuccessPopUp, kSunsetPopUp));
    EXPECT_FALSE(Icon(1).IsMachineLocked());
    Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kShare);
    Shot("lobby-machine-unlocked");
    Answer(kMachineUnlockSuccessPopUp, MachinePopUp::kClose);
    // Sharing as a guest asks for a login, and the invitation joins the end of the queue.
    EXPECT_THAT(Queued(), ElementsAre(kSunsetPopUp, kFBLoginPopUp));
    ClosePopUps();

    const int64_t before = Player().GetTotalCoins();
    Player().SetAchievement("a_6");
    const auto achievement = engine::MakeRef<AchievementUnlockedPopUp>();
    achievement->setAchievement("a_6");
    tolvane::RaisePopUp(achievement);
    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    EXPECT_THAT(Queued(), IsEmpty());
    // The achievement adds its 1000 to the balance read just before, since the level-up may have
    // paid something too.
    EXPECT_EQ(Player().GetTotalCoins(), before + 1000);
}

TEST_F(LobbyVisits, ALevelOwedPastTheContentsLevelsIsAnnouncedWithoutAReward) {
    LogInWith(kCoins);
    Player().Owed().SetLevelUp(500);  // The served content has 51.
    // The level has no entry in the table, so looking up its reward must not stop the
    // announcement.
    EXPECT_THAT(Visit(), ElementsAre(kLevelUnlockedPopUp, kSunsetPopUp));
    Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect);
    // Cleared by the answer, or the next visit would announce the level again.
    EXPECT_EQ(Player().Owed().LevelUp(), 0);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins);
}

TEST_F(LobbyVisits, TheBackKeyPaysWhatARewardsPopUpBrings) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    Player().SetAchievement("a_6");
    const auto achievement = engine::MakeRef<AchievementUnlockedPopUp>();
    achievement->setAchievement("a_6");
    tolvane::RaisePopUp(achievement);
    tolvane::RaisePopUp(engine::MakeRef<IncentivesPopUp>(INCENTIVE_TYPE::Share, 250));
    ClosePopUps();
    // Closing pays as collecting does: 1000 for the achievement and 250 for the shared incentive.
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + 1250);
    // Only when no write is pending does the server hold the final balance.
    ASSERT_TRUE(game.Until([] { return !Player().HasPendingWrites(); }));
    EXPECT_EQ(server.Field("coins"), std::to_string(kCoins + 1250));
}

TEST_F(LobbyVisits, AnAchievementWhoseRewardWasNotCollectedIsShownUntilItPaysOnce) {
    LogInWith(kCoins);
    Player().SetAchievement("a_6");
    game.Wait();
    EXPECT_THAT(Visit(), ElementsAre(kAchievementUnlockedPopUp, kSunsetPopUp));
    queue.removePopUp();  // As the end of the game takes it, unanswered and unpaid.
    ClosePopUps();
    // Still owed, the achievement comes back on the next visit. The login invitation is there
    // because this is the second one.
    EXPECT_THAT(Visit(), ElementsAre(kAchievementUnlockedPopUp, kSunsetPopUp, kFBLoginPopUp));

    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + 1000);
    ClosePopUps();
    // Once paid, it must neither be shown again nor change the balance.
    EXPECT_THAT(Visit(), Not(Contains(kAchievementUnlockedPopUp)));
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + 1000);
    EXPECT_FALSE(Player().IsAchievementObtained()) << "a machine would show it once more";
}

TEST_F(LobbyVisits, TheStoryOfAnUnlockWaitsForASocialLoginAndIsPublishedOnce) {
    LogInWith(kCoins);
    // The same flag that the unlock pop-up sets when it is touched; here it is planted directly.
    Misc().SaveBoolean("getMachineUnlockStatus", true);
    VisitAndClosePopUps();
    // For a guest the story is neither published nor dropped, but kept for a later login.
    EXPECT_THAT(Reported("social"), IsEmpty());

    WriteSocialProfile();
    // Both are needed: the adapter's session to publish with and the game's own login flag.
    veltrano::VTFacebookAdapter::GetInstance()->OpenSessionWithAllowLoginUI(true);
    GameUtil::GetInstance()->SetFBLogin(true);
    game.Wait();
    VisitAndClosePopUps();
    // The second visit shows that publishing used up the story.
    VisitAndClosePopUps();
    EXPECT_THAT(Reported("social"),
                testing::Contains(HasSubstr("unlocked a new machine")).Times(1));
}

TEST_F(LobbyVisits, ContentWithoutTheLobbysTablesCostsThePlayerNothing) {
    LogInWith(kCoins);
    // Recorded before the tables go, so the first machine can stay open without an unlocking level
    // to compare with.
    Player().UnlockMachine("petsonboard", 0);
    test::LoadGameContent(
        R"({"unlockMachine": null, "hourlyBonus": null, "userSegmentation": null})");
    // Confirms that the lookup really fails with this content; the lobby steps below have to cope
    // with that.
    ASSERT_ANY_THROW(GameData::GetInstance()->GetMachineUnlockingLevel("piratequeens"));
    VisitAndClosePopUps();
    EXPECT_FALSE(Icon(0).IsMachineLocked());

    // Centres the second machine, whose pop-up must open even though no unlocking level can be
    // found for it.
    game.Tap(kRightCard);
    Settle();
    game.Tap(kCentreCard);
    Answer(kMachineUnlockPopUp, MachinePopUp::kClose);
    game.Tap(kCollectButton);
    // Without an amount, the collect button leaves the balance as it was.
    EXPECT_EQ(Player().GetTotalCoins(), kCoins);
    EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(LobbyVisits, TheHourlyPopUpGivesWayToANoticeWhenOffline) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    shell.SetNetworkConnected(false);
    // The request is made while the lobby is already open, which has to raise the pop-up without a
    // new visit.
    GameUtil::hourlyBonusPopUpRequested = true;
    Answer(kHourlyBonusPopUp, HourlyBonusPopUp::kContinue);
    // The notice takes the place of the bonus, and no coins are paid while the network is down.
    EXPECT_THAT(Queued(), ElementsAre(kConnectionLostPopUp));
    EXPECT_EQ(Player().GetTotalCoins(), kCoins);
}

}  // namespace
