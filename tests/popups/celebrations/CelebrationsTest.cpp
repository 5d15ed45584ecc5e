/*
 * Tests the pop-ups that celebrate a new level, a win total and a big win: what they report, when
 * they accept a tap and whether they leave the queue by themselves. Paying is not their task, so
 * the balance is compared with its starting value. Much depends on frames, as animations decide
 * when a tap counts or a pop-up closes.
 */
#include "bridge/MiscAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/celebrations/BigWinPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/celebrations/WinAnimationPopUp.h"
#include "popups/notices/QuitPopUp.h"
#include "screens/hud/HUD.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using testing::ElementsAre;

constexpr int kNoButton = PopUp::kNoButton;

using LevelUp = test::PopUpTest;

TEST_F(LevelUp, ReportsItsButtonsAndLeavesPayingAndRemovingToOthers) {
    const auto popUp = Raise<LevelUnlockedPopUp>(12);
    Shot("level-up");
    // Set on a pop-up that is already showing, which has to change its picture on a later frame.
    popUp->setBetAmountUnlocked(true);
    game.Wait();
    Shot("level-up-new-bet");

    EXPECT_EQ(Slide({230, 60}, {350, 60}), kNoButton);
    EXPECT_EQ(TapAt({350, 60}), 1);
    EXPECT_EQ(TapAt({230, 60}), 2);
    EXPECT_EQ(queue.getCurrentPopUp(), kLevelUnlockedPopUp);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);
}

class WinAnimation : public test::PopUpTest {
protected:
    // Kind and amount are set before the pop-up is shown, so that it starts with both.
    void ShowWin(winType kind, int64_t amount) {
        const auto popUp = engine::MakeRef<WinAnimationPopUp>();
        popUp->SetWinType(kind);
        popUp->SetScore(amount);
        Show(popUp);
    }
};

TEST_F(WinAnimation, WritesItsAmountWithSeparatorsAndNotAtAllForNothing) {
    // The last amount does not fit into 32 bits, and its groups 020 and 003 must keep their
    // leading zeros.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, ""}, {0, ""}, {999, "999"}, {1000, "1,000"}, {5'000'020'003, "5,000,020,003"}};
    WinAnimationPopUp popUp;
    for (const auto& [amount, text] : cases) {
        popUp.SetScore(amount);
        EXPECT_EQ(popUp.AmountText(), text);
    }
}

TEST_F(WinAnimation, StaysWhileMusicPlaysUntilOneTapClosesItAlone) {
    engine::AudioEngine::PlayMusic("MinigameBg.wav", /*loop=*/true);
    ShowWin(winType::FreeSpins, 12'450);
    // Waits in the queue behind the win, ready to catch a tap that goes too far.
    Raise<QuitPopUp>();
    game.Wait(40);
    Shot("free-spins-total");
    // Together with the 40 before, far more frames than the pop-up lasts without music.
    game.Wait(300);
    ASSERT_EQ(queue.getCurrentPopUp(), kWinAnimationPopUp);

    TapAt(kCorner);
    // Both answers carry the win's own id, 9, so the tap that closed it did not reach the quit
    // pop-up behind.
    EXPECT_THAT(answers, ElementsAre(Answer{9, 1}, Answer{9, kNoButton}));
    EXPECT_EQ(queue.getCurrentPopUp(), kQuitPopUp);
}

TEST_F(WinAnimation, WithoutMusicEveryKindClosesByItself) {
    for (int kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        // These two kinds close on a timer and answer 2; the others close when their confetti is
        // done and answer 1.
        const bool timed = kind == 0 || kind == 5;
        answers.clear();
        ShowWin(static_cast<winType>(kind), kind == 6 ? 0 : 1250);
        game.Wait(90);
        Shot("win-kind-" + std::to_string(kind));
        EXPECT_EQ(queue.count(), 1);

        // A confetto needs 128 frames to cross the field, and the last one starts on frame 26.
        ASSERT_TRUE(game.Until([&] { return queue.count() == 0; }, timed ? 31 : 70));
        EXPECT_THAT(answers, ElementsAre(Answer{9, timed ? 2 : 1}));
    }
}

// The shared places are given as points, since the tests also tap them when no button is there.
class BigWin : public test::PopUpTest {
protected:
    static constexpr int kIntroFrames = 110;
    static constexpr Point kShareButton{170, 60};
    static constexpr Point kDoubleButton{310, 60};

    // The 0 stands for nothing stored, so it differs from both values that a share leaves behind.
    static int BackgroundShare() {
        return tolvane::Misc().GetInteger("shareBigWinInBackground", 0);
    }
};

TEST_F(BigWin, ButtonsWorkAtOnceButATapCollectsOnlyAfterTheIntro) {
    Raise<BigWinPopUp>(3'000'000'000);
    // Three billion is more than 32 bits hold. The amount is noted as soon as the pop-up is
    // raised, yet the total stays unpaid.
    EXPECT_EQ(Player().GetBigWinCoins(), 3'000'000'000);
    EXPECT_EQ(TapAt(kDoubleButton), 0);
    EXPECT_EQ(TapAt(kShareButton), 1);
    EXPECT_EQ(Slide(kDoubleButton, kCorner), kNoButton);
    game.Wait(70);
    EXPECT_EQ(TapAt(kCorner), kNoButton);

    // Brings the wait to 70 + 40 = 110 frames, the full intro. From here on a tap or slide that
    // ends beside the buttons collects with 2, where it gave nothing before.
    game.Wait(kIntroFrames - 70);
    EXPECT_EQ(TapAt(kCorner), 2);
    EXPECT_EQ(Slide(kDoubleButton, kCorner), 2);
    EXPECT_EQ(TapAt(kDoubleButton), 0);
    EXPECT_EQ(queue.getCurrentPopUp(), kBigWinPopUp);
    EXPECT_EQ(Player().GetTotalCoins(), 10'000);
}

TEST_F(BigWin, HasNoButtonsDuringFreeSpins) {
    HUD::GetInstance()->FreeSpinActive(true);
    Raise<BigWinPopUp>(5000);
    EXPECT_EQ(TapAt(kDoubleButton), kNoButton);
    game.Wait(kIntroFrames);
    // With no buttons, their places answer like any other point: nothing during the intro and 2
    // after it.
    EXPECT_EQ(TapAt(kDoubleButton), 2);
    EXPECT_EQ(TapAt(kShareButton), 2);
}

TEST_F(BigWin, TellsTheShellOnlyOfASocialPlayersShare) {
    Raise<BigWinPopUp>(24'800);
    game.Wait(kIntroFrames + 30);
    Shot("big-win");
    TapAt(kShareButton);
    // A guest's share leaves 2 and a logged-in player's leaves 1, which is how the shell can tell
    // them apart.
    EXPECT_EQ(BackgroundShare(), 2);

    GameUtil::GetInstance()->SetFBLogin(true);
    TapAt(kShareButton);
    EXPECT_EQ(BackgroundShare(), 1);
}

}  // namespace
}  // namespace slots
