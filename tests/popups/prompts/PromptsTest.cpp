/*
 * Drives the rating and like prompts by touch and checks what each button leaves in the pop-up
 * queue, the stored flag, the address reported to the shell and the count of closing
 * notifications.
 */
#include "Settings.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/NotificationCenter.h"
#include "popups/prompts/LikeScreen.h"
#include "popups/prompts/RateScreen.h"
#include "support/PopUpTest.h"

namespace {

using namespace slots;
using testing::ElementsAre;
using testing::SizeIs;

using Prompts = test::PopUpTest;

TEST_F(Prompts, RatingClosesOnTouchDownOrOpensTheStore) {
    Raise<RateScreen>();
    // Raised twice, so that closing one leaves a count of 1 and the store button on the other
    // brings it to 0.
    Raise<RateScreen>();
    Shot("rate");
    const Point close = test::PlaceOfButton(RateScreen::kClose);
    game.Press(close);
    // Checked before the release, because the close button acts on the press alone.
    EXPECT_EQ(queue.count(), 1);
    game.Release(close);
    EXPECT_FALSE(tolvane::Misc().GetBoolean("playerHasRatedGame", false));

    EXPECT_EQ(TapButton(RateScreen::kGo), -1);
    EXPECT_THAT(Reported("address"), ElementsAre(settings::kStorePageUrl));
    EXPECT_TRUE(tolvane::Misc().GetBoolean("playerHasRatedGame", false));
    EXPECT_EQ(queue.count(), 0);
}

TEST_F(Prompts, LikingOpensThePageAndEitherButtonAnnouncesTheEnd) {
    int closings = 0;
    engine::NotificationObserver observer;
    observer.Observe("LikeScreenClosedNotification", [&](engine::Object*) { ++closings; });
    // Both buttons must announce the end, hence two closings in all.
    for (const int button : {LikeScreen::kClose, LikeScreen::kLike}) {
        Raise<LikeScreen>();
        Shot("like");
        test::TapButton(game, button);
        EXPECT_EQ(queue.count(), 0);
        EXPECT_THAT(Reported("address"), SizeIs(button == LikeScreen::kLike ? 1 : 0));
    }
    EXPECT_EQ(closings, 2);
}

}  // namespace
