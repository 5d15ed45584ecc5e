/*
 * Checks when the intros of free spins and the bonus round accept their start button, and that no
 * tween outlives them. The tests wait a number of frames to reach a stage of the animation, then
 * tap or read the button's alpha.
 */
#include "framework/services/Tweener.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "popups/intros/SwashbucklingPopUp.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using Intros = test::PopUpTest;
using tolvane::Tweener;

constexpr int kNoButton = PopUp::kNoButton;

TEST_F(Intros, BeginIsAcceptedWhileTheWordsStillFlyAndStopsTheIntro) {
    Raise<FreeSpinPopUp>(8, /*showCount=*/true);
    EXPECT_EQ(TapAt(kCorner), kNoButton);
    ASSERT_TRUE(Tweener::IsTweenerActive());

    EXPECT_EQ(TapAt({240, 70}), FreeSpinPopUp::kBegin);
    // An accepted press stops the tweens at once, although the pop-up itself stays queued.
    EXPECT_FALSE(Tweener::IsTweenerActive());
    EXPECT_EQ(queue.getCurrentPopUp(), kFreeSpinPopUp);
}

TEST_F(Intros, BeginFadesInAfterTheSparks) {
    const auto popUp = Raise<FreeSpinPopUp>(12, /*showCount=*/true);
    // Refers into the pop-up, so popUp must be held for as long as begin is read.
    const PushButton& begin = popUp->Buttons()[FreeSpinPopUp::kBegin];
    game.Wait(62);
    Shot("free-spins-sparks");

    // Catching the alpha below one half shows a real fade; a button that jumped to 1 would never
    // match.
    ASSERT_TRUE(game.Until([&] { return begin.GetAlpha() > 0 && begin.GetAlpha() < 0.5f; }, 30));
    game.Wait(20);
    EXPECT_EQ(begin.GetAlpha(), 1);
    Shot("free-spins");
}

TEST_F(Intros, TheBonusRoundCannotBeStartedBeforeItsPanelShows) {
    Raise<SwashbucklingPopUp>();
    // The words take 10 frames, the pirate 50, and the third spark 20 to reach its cue.
    game.Wait(70);
    Shot("bonus-intro-sparks");
    EXPECT_EQ(TapButton(SwashbucklingPopUp::kReady), kNoButton);

    game.Wait(55);
    Shot("bonus-intro");
    EXPECT_EQ(Slide({240, 50}, kCorner), kNoButton);
    EXPECT_EQ(TapAt({240, 50}), SwashbucklingPopUp::kReady);
    EXPECT_EQ(queue.getCurrentPopUp(), kSwashbucklingPopUp);
}

TEST_F(Intros, OneThatIsRemovedHalfWayLeavesNoTweenBehind) {
    Raise<SwashbucklingPopUp>();
    game.Wait(20);
    queue.removePopUp();
    // A tween left running would go on working on a pop-up that has been removed.
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

}  // namespace
}  // namespace slots
