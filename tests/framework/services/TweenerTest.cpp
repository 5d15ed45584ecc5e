/*
 * Steps value tweens frame by frame and compares a transcript of their callbacks, then checks the
 * easing curves by number and a pointer list at its edges. Tweens are added through an owner but
 * advanced together by one static update, so an owner can pause or clear its own while others go
 * on. Several callbacks add, remove or destroy tweens during that update, and the exact transcript
 * shows whether a neighbour was skipped or called twice.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "framework/services/TVEArray.h"
#include "framework/services/TweenObject.h"
#include "framework/services/Tweens.h"
#include "support/LogRecorder.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class ValueTweens : public testing::Test {
protected:
    // Notes "a1", "a2" … for its frames and "a." for its finish, and then does `afterwards`.
    void Count(
        Tweens& owner, const std::string& name, int frames, TweenFinish afterwards = [] {}) {
        // The name is captured by value, since the tween calls this long after Count has returned.
        const auto update = [this, name](double value) {
            heard += name + std::to_string(std::lround(value)) + " ";
        };
        // Going from 0 to `frames` in as many frames makes the value equal the frame number: 5
        // frames give 1, 2, 3, 4, 5.
        owner.Add(kTweenEaseNone, 0, frames, frames, update, [this, name, afterwards] {
            heard += name + ". ";
            afterwards();
        });
    }

    std::string Frame() {
        Tweener::UpdateTweens();
        // Taking the text also empties it, so each expectation covers a single frame.
        return std::exchange(heard, {});
    }

    // Declared before the owners and so destroyed after them.
    std::string heard;
    Tweens first;
    Tweens second;
};

TEST_F(ValueTweens, FinishInTheFrameAfterTheirLastValueWithoutSkippingANeighbour) {
    Count(first, "a", 1);
    // The finish of "b" adds a tween in the middle of an update. It gets its first value within
    // that same update, which is why "late1" ends the second frame.
    Count(first, "b", 1, [&] { Count(first, "late", 1); });
    Count(first, "c", 2);
    // A tween of no frames sends no value and finishes in its first update.
    Count(first, "none", 0);

    EXPECT_EQ(Frame(), "a1 b1 c1 none. ");
    EXPECT_EQ(Frame(), "a. b. c2 late1 ");
    EXPECT_EQ(Frame(), "c. late. ");
    // "late" was the last one left, so its finish leaves the tweener idle.
    EXPECT_FALSE(Tweener::IsTweenerActive());
}

TEST_F(ValueTweens, ArePausedAndRemovedByOwner) {
    for (const char* name : {"a", "b", "c"}) Count(first, name, 1);
    Count(second, "other", 3);

    first.Pause();
    EXPECT_EQ(Frame(), "other1 ");
    first.Unpause();
    // The paused tweens start at 1, not 2: the frame they missed does not count.
    EXPECT_EQ(Frame(), "a1 b1 c1 other2 ");
    first.Clear();
    // Clearing is silent. Without it "a", "b" and "c" would have finished in this frame, and their
    // "a. b. c. " would be heard.
    EXPECT_EQ(Frame(), "other3 ");
    EXPECT_FALSE(first.IsActive());
    // "other" has sent its last value but finishes one frame later, so its owner still counts as
    // active.
    EXPECT_TRUE(second.IsActive());
}

TEST_F(ValueTweens, ACallbackMayDestroyItsOwner) {
    auto doomed = std::make_unique<Tweens>();
    Count(*doomed, "before", 5);
    Count(first, "a", 5);
    // The callback destroys the owner of its own tween and then reads a string that it captured.
    // The callback must therefore outlive the removal of its tween until it returns; forty
    // characters are too many for the usual in-place storage of a string, so a freed one would be
    // read from freed memory.
    doomed->Add(kTweenEaseNone, 0, 1, 5, [&, lastWords = std::string(40, '!')](double) {
        doomed.reset();
        heard += lastWords.substr(0, 1) + " ";
    });
    Count(first, "b", 5);
    Count(*doomed, "after", 5);

    // "after" belonged to the destroyed owner and stood later in the order, so it is never called,
    // while "b" between them still gets its value.
    EXPECT_EQ(Frame(), "before1 a1 ! b1 ");
    EXPECT_EQ(Frame(), "a2 b2 ");
}

TEST_F(ValueTweens, ACallbackMayRemoveThemAllAndStartAnother) {
    Count(first, "a", 5);
    Count(first, "b", 0, [&] {
        Tweener::RemoveAllTweens();
        Count(first, "new", 5);
    });
    Count(first, "c", 5);
    // "c" is gone before its turn, and "new" still gets its first value in the update that removed
    // the others.
    EXPECT_EQ(Frame(), "a1 b. new1 ");
}

TEST_F(ValueTweens, AnUnknownEasingRunsEvenlyAndTheTwoHundredAndFirstIsRefused) {
    test::LogRecorder log;
    std::vector<double> values;
    const auto note = [&](double value) { values.push_back(value); };
    first.Add("EaseSideways", 10, 20, 4, note);
    // With the tween above these make 201, one more than are accepted.
    for (int i = 0; i < 200; ++i) first.Add(kTweenEaseNone, 0, 0, 4, note);

    Frame();
    EXPECT_EQ(values.size(), 200u);
    // An even run from 10 to 20 in 4 frames adds 2.5 a frame. The third argument of Add is thus
    // the end value, not the change.
    EXPECT_EQ(values.front(), 12.5);
    // One failure is for the unknown easing and one for the refused tween.
    EXPECT_EQ(log.Lines(engine::LogLevel::Failure).size(), 2u);
}

TEST(EasingCurves, FollowTheirEquations) {
    // From 10 to 110 in 20 frames: the values in frames 3, 8, 14, 19 and 20.
    const struct {
        const char* name;
        double values[5];
    } curves[] = {
        {"EaseNone", {25, 50, 80, 105, 110}},
        {"EaseInQuad", {12.25, 26, 59, 100.25, 110}},
        {"EaseOutQuad", {37.75, 74, 101, 109.75, 110}},
        {"EaseInOutQuad", {14.5, 42, 92, 109.5, 110}},
        {"EaseInCubic", {10.3375, 16.4, 44.3, 95.7375, 110}},
        {"EaseOutCubic", {48.5875, 88.4, 107.3, 109.9875, 110}},
        {"EaseInOutCubic", {11.35, 35.6, 99.2, 109.95, 110}},
        {"EaseInQuart", {10.0506, 12.56, 34.01, 91.4506, 110}},
        {"EaseOutQuart", {57.7994, 97.04, 109.19, 109.9994, 110}},
        {"EaseInOutQuart", {10.405, 30.48, 103.52, 109.995, 110}},
        {"EaseInQuint", {10.0076, 11.024, 26.807, 87.3781, 110}},
        {"EaseOutQuint", {65.6295, 102.224, 109.757, 110, 110}},
        {"EaseInOutQuint", {10.1215, 26.384, 106.112, 109.9995, 110}},
        {"EaseInBounce", {15.4844, 32.75, 41.9375, 108.1094, 110}},
        {"EaseOutBounce", {27.0156, 101, 103.0625, 108.4531, 110}},
        {"EaseInOutBounce", {13.4688, 44.875, 105.5, 109.4062, 110}},
        {"EaseInBack", {8.425, 6.8, 29.6, 91.225, 110}},
        {"EaseOutBack", {59.425, 102.8, 113.6, 110.225, 110}},
        {"EaseInOutBack", {8.2, 29.2, 106.4, 110.4, 110}},
        {"EaseInExpo", {10.1762, 11.4625, 22.4, 80.6107, 109.9}},
        {"EaseOutExpo", {74.7093, 103.8438, 109.318, 109.9618, 110}},
        {"EaseInOutExpo", {10.3406, 22.45, 106.9234, 109.9523, 110}},
        {"EaseInSine", {12.763, 29.0983, 64.601, 102.1541, 110}},
        {"EaseOutSine", {33.3445, 68.7785, 99.1007, 109.6917, 110}},
        {"EaseInOutSine", {15.4497, 44.5492, 89.3893, 109.3844, 110}},
        {"EaseInCirc", {11.1314, 18.3485, 38.5857, 78.775, 110}},
        {"EaseOutCirc", {62.6783, 90, 105.3939, 109.8749, 110}},
        {"EaseInOutCirc", {12.303, 30, 100, 109.7494, 110}},
        {"EaseInElastic", {10.1381, 11.5625, 22.5, 45.3553, 110}},
        {"EaseOutElastic", {145.3553, 113.125, 110.3906, 109.9309, 110}},
        {"EaseInOutElastic", {9.6329, -1.7462, 107.6061, 109.9023, 110}},
    };
    for (const auto& [name, values] : curves) {
        const engine::Ref<TweenObject> curve = MakeEasing(name);
        // Stops here for an unknown name, as the loop below dereferences the curve.
        ASSERT_TRUE(curve) << name;
        const double* expected = values;
        // The frames stand in the order of the table's columns, since `expected` moves on by one
        // for each.
        for (const int frame : {3, 8, 14, 19, 20}) {
            // Here the third argument is the change, not the end: EaseNone in frame 3 gives 10 +
            // 100 * 3 / 20 = 25. The tolerance matches the four decimals of the table.
            EXPECT_NEAR(curve->CalculatePositionWith(frame, 10, 100, 20), *expected++, 1e-4)
                << name << " in frame " << frame;
        }
    }
}

TEST(PointerList, ClampsInsertionsAndAnswersNullOutsideItself) {
    engine::Object a, b, c;
    TVEArray<engine::Object*> list;
    // Position 7 of an empty list becomes its end and -7 its front, so the list grows from a to b,
    // a and then b, a, a.
    list.AddObject(&a, 7);
    list.AddObject(&b, -7);
    list.AddObject(&a);
    // Removing an object that is not held, or at the index just past the end, changes nothing.
    list.RemoveObject(&c);
    list.RemoveObjectAtIndex(3);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(&b, &a, &a));
    // With duplicates the index of the first one is given.
    EXPECT_EQ(list.GetIndexOfObject(a), 1);
    EXPECT_EQ(list.GetIndexOfObject(c), -1);
    EXPECT_EQ(list.ObjectAtIndex(-1), nullptr);

    list.RemoveObject(&a);
    // One call removes one occurrence, so the second a is still there and index 2 is now past the
    // end.
    EXPECT_TRUE(list.ContainsObject(&a));
    EXPECT_EQ(list.ObjectAtIndex(2), nullptr);
}

}  // namespace
}  // namespace tolvane
