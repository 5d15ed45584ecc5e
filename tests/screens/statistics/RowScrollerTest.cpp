/*
 * Checks the scroller without a screen: dragging to a higher y lowers the offset at once, and
 * repeated updates then bring it to rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/statistics/RowScroller.h"

namespace slots {
namespace {

TEST(RowScrollerTest, FollowsTheFingerAndComesToRestOnARow) {
    struct Case {
        const char* what;
        std::vector<int> path;
        int released, atRest;
    };
    // The first two let go at the same -200 but rest at -280 and 0, so the direction of the last
    // move picks the row. A move of 4 does not count as a scroll.
    const Case cases[] = {
        {"up", {200}, -200, -280},
        {"up, then back a little", {210, 200}, -200, 0},
        {"a tap that wobbles", {4}, -4, -4},
        {"past the top, resisted", {-100}, 75, 0},
        {"to the last row", {750}, -750, -840},
    };
    for (const auto& [what, path, released, atRest] : cases) {
        RowScroller scroller;
        scroller.Grab(0);
        for (int y : path) scroller.Drag(y);
        scroller.LetGo();
        EXPECT_EQ(scroller.offset(), released) << what;
        for (int frame = 0; frame < 100; ++frame) scroller.Update();
        EXPECT_EQ(scroller.offset(), atRest) << what;
    }
}

TEST(RowScrollerTest, GivesWayPastTheBottomAndEasesBack) {
    RowScroller scroller;
    // No update runs between the drags, so the second starts at -800. Its 200 moves the offset by
    // just 100, to -900.
    for (int rise : {800, 200}) {
        scroller.Grab(0);
        scroller.Drag(rise);
        scroller.LetGo();
    }
    EXPECT_EQ(scroller.offset(), -900);
    scroller.Update();
    EXPECT_EQ(scroller.offset(), -890);
    for (int frame = 0; frame < 100; ++frame) scroller.Update();
    EXPECT_EQ(scroller.offset(), -830);
}

}  // namespace
}  // namespace slots
