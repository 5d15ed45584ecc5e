/*
 * Follows bonus coins from the button to the balance and checks that they are paid once, and only
 * when they should be. The hourly bonus pays some frames after its button is pressed, so the tests
 * press, wait 60 frames and then look at the balance, which starts at 10,000.
 */
#include "engine/system/Clock.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "popups/bonus/HourlyBonusPopUp.h"
#include "popups/bonus/IncentivesPopUp.h"
#include "support/PopUpTest.h"
#include "support/TestServer.h"

namespace {

using namespace slots;

using BonusPopUps = test::PopUpTest;

TEST_F(BonusPopUps, TheHourlyBonusIsPaidOnceWhenItsCoinsLand) {
    Raise<HourlyBonusPopUp>();
    game.Wait();
    Shot("hourly-ready");
    EXPECT_EQ(TapButton(HourlyBonusPopUp::kContinue), -1);
    // Pressed again while the coins are still flying; the balance must later be 13,000 and not
    // 16,000.
    EXPECT_EQ(TapButton(HourlyBonusPopUp::kContinue), -1);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);

    game.Wait(60);
    Shot("hourly-countdown");
    EXPECT_EQ(server.Field("coins"), "13000");
    EXPECT_FALSE(hourly_bonus::IsReady());
    engine::Clock::AdvanceSeconds(4000);
    // The time is past due by now, and the countdown stops at zero instead of running on below it.
    EXPECT_EQ(hourly_bonus::Countdown("%H:%M:%S"), "00:00:00");

    // The same button now only closes the pop-up, and the balance stays as it was.
    EXPECT_EQ(TapButton(HourlyBonusPopUp::kContinue), 1);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(Player().GetTotalCoins(), 13'000);
}

TEST_F(BonusPopUps, AnHourlyBonusThatIsClosedInFlightIsStillToBeHad) {
    Raise<HourlyBonusPopUp>();
    TapButton(HourlyBonusPopUp::kContinue);
    // Removed before the coins land, so nothing is paid and the bonus remains ready.
    queue.removePopUp();
    game.Wait(60);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);
    EXPECT_TRUE(hourly_bonus::IsReady());
}

TEST_F(BonusPopUps, AnHourlyBonusWithoutAnAmountIsOfferedAgain) {
    test::LoadGameContent(R"({"hourlyBonus": null})");
    Raise<HourlyBonusPopUp>();
    TapButton(HourlyBonusPopUp::kContinue);
    game.Wait(60);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);
    EXPECT_TRUE(hourly_bonus::IsReady());
    EXPECT_EQ(queue.getCurrentPopUp(), kHourlyBonusPopUp);

    // The pop-up is still the same one. Once the content names an amount, its button works without
    // raising it anew.
    test::LoadGameContent(R"({"hourlyBonus": [{"coins": "3000"}]})");
    TapButton(HourlyBonusPopUp::kContinue);
    game.Wait(60);
    EXPECT_EQ(Player().GetTotalCoins(), 13'000);
}

TEST_F(BonusPopUps, AnIncentiveIsPaidByItsButtonAlone) {
    Raise<IncentivesPopUp>(INCENTIVE_TYPE::CrossPromo, 25'000);
    Player().UpdateUserSegmentationFeed();
    Shot("incentive-promotion");
    TapAt(kCorner);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);

    // The first press pays 25,000 and moves on to a second offer in the same pop-up, so it reports
    // -1. The second press pays 500 more and closes it.
    EXPECT_EQ(TapButton(IncentivesPopUp::kCollect), -1);
    EXPECT_EQ(Player().GetTotalCoins(), 35'000);
    Shot("incentive-story");
    TapButton(IncentivesPopUp::kCollect);
    EXPECT_EQ(Player().GetTotalCoins(), 35'500);
    EXPECT_EQ(queue.count(), 0);
}

}  // namespace
