/*
 * Pins down three separate duties of `GameUtil`: turning amounts into text, clipping the drawing,
 * and clearing state for a new login. The first runs on a plain table, the second reads back the
 * pixels that were drawn, and the third needs a player who is logged in.
 */
#include "framework/display/GLUtils.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/ProfileTest.h"
#include "support/GraphicsTest.h"

namespace slots {
namespace {

TEST(GameUtilTest, AmountsAreCutOffNeverRoundedUp) {
    // Each row holds the amount, then the texts with commas, in brief and for the HUD. The brief
    // form shortens from 100,000 and the HUD's from 1,000,000. 5,001,999,999 becomes "5.001B",
    // where rounding would give "5.002B".
    const std::tuple<int64_t, const char*, const char*, const char*> cases[] = {
        {-5, "", "", ""},
        {0, "0", "0", "0"},
        {1005, "1,005", "1,005", "1,005"},
        {99'999, "99,999", "99,999", "99,999"},
        {100'000, "100,000", "100.0K", "100,000"},
        {999'999, "999,999", "999.9K", "999,999"},
        {1'000'000, "1,000,000", "1.0M", "1.000M"},
        {10'020'003, "10,020,003", "10.0M", "10.020M"},
        {1'000'000'000, "1,000,000,000", "1.0B", "1.000B"},
        {5'001'999'999, "5,001,999,999", "5.0B", "5.001B"},
    };
    for (const auto& [amount, commas, brief, hud] : cases) {
        EXPECT_EQ(GameUtil::AddCommasInNumber(amount), commas);
        EXPECT_EQ(GameUtil::NumberFormatter(amount), brief);
        EXPECT_EQ(GameUtil::CoinFormatterForHUD(amount), hud);
    }
}

using GameUtilClippingTest = test::GraphicsTest;

TEST_F(GameUtilClippingTest, TheClipFollowsTheRatioAndTheLetterbox) {
    UseWindow(560, 320);
    GameUtil::EnableClippingInRect(10, 20, 100, 50);
    // The point is larger than the clip on every side, so the bounds drawn are those of the clip
    // itself. Its x of 10 comes out as 50, a margin of 40 in this wide window, while y stays 20.
    tolvane::GLUtils::DrawPoint(100, 45, 200, engine::kWhite);
    GameUtil::DisableClipping();
    EXPECT_EQ(DrawnBounds(), (engine::Rect{50, 20, 100, 50}));
}

using GameUtilProfileTest = test::ProfileTest;

TEST_F(GameUtilProfileTest, AReloginForgetsThePlayerAndTheMachineButKeepsTheFlags) {
    LogInWith(1000);
    GameUtil& game = *GameUtil::GetInstance();
    // Each value differs from what is expected after a reset, so the checks can tell forgotten
    // from kept.
    game.SetMachineID("petsonboard");
    game.SetMachineAttributesLoaded();
    game.SetLobbyScreenOpenCount(3);
    GameUtil::coinsChanged = true;
    game.SetRelogin();

    EXPECT_TRUE(game.IsReLogin());
    EXPECT_EQ(Player().GetTotalCoins(), 0);
    EXPECT_EQ(game.GetMachineID(), "default");
    EXPECT_FALSE(game.IsMachineAttributesLoaded());
    EXPECT_EQ(game.GetLobbyScreenOpenCount(), 3);
    EXPECT_TRUE(GameUtil::coinsChanged);
}

}  // namespace
}  // namespace slots
