/*
 * Moves objects by tweens and key frames and checks where they stand after each step. Position
 * tweens advance with UpdateTweens, while key-frame motions, read from an XML file that the
 * fixture writes and removes, advance as their object is drawn. FrameCycle is stepped on its own.
 */
#include <unistd.h>

#include <filesystem>

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVEMotionTweenCache.h"
#include "framework/display/TVETweener.h"
#include "support/GraphicsTest.h"

namespace tolvane {
namespace {

using engine::Point;

TEST(PositionTween, CoversAShareOfTheWayEachFrameThenSnaps) {
    TVEBasicObject object;
    int finishes = 0;
    TVETweener::AddTween(&object, 100, 0, 10, this, [&](TVEBasicObject&) { ++finishes; });
    // An object already on its way takes no second tween, so it still heads for 100.
    TVETweener::AddTween(&object, -100, 0, 1);
    TVETweener::UpdateTweens();
    TVETweener::PauseTweensInAScreen(this);
    TVETweener::UpdateTweens();
    TVETweener::UnpauseTweensInAScreen(this);
    TVETweener::UpdateTweens();
    // The paused update does not count: 0 + 100 / 10 = 10, then 10 + 90 / 10 = 19. Tenths of what
    // remains would not quite arrive, hence the snap at the end.
    EXPECT_EQ(object.GetCenter(), (Point{19, 0}));
    for (int frame = 0; frame < 100; ++frame) TVETweener::UpdateTweens();
    EXPECT_EQ(object.GetCenter(), (Point{100, 0}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(TVETweener::IsTweenerActive());
}

TEST(PositionTween, EndsWithItsObjectEvenInMidWalk) {
    TVEBasicObject first;
    auto second = engine::MakeRef<TVEBasicObject>();
    // The first tween arrives in one step, and its callback destroys the next tween's object while
    // the tweens are being walked.
    TVETweener::AddTween(&first, 5, 5, 1, this, [&](TVEBasicObject&) { second = nullptr; });
    TVETweener::AddTween(second.get(), 100, 0, 10);
    TVETweener::UpdateTweens();
    EXPECT_FALSE(TVETweener::IsTweenerActive());
}

TEST(PositionTween, BringsADraggedObjectBackWhenAnotherIsPickedUp) {
    TVEBasicObject first;
    TVEBasicObject second;
    first.StartDrag();
    first.SetCenter(50, 0);
    second.StartDrag();
    TVETweener::UpdateTweens();
    // The way back to 0 is a tween too, and one update covers a tenth of the 50.
    EXPECT_EQ(first.GetCenter(), (Point{45, 0}));
}

class KeyFrameMotion : public test::GraphicsTest {
protected:
    // Motion files are looked up in lower case, which a temporary folder's name is not.
    KeyFrameMotion() : name(testing::TempDir() + "virod-motion-" + std::to_string(getpid())) {}
    ~KeyFrameMotion() override { std::filesystem::remove(name + ".xml"); }

    const TVEMotionTween& Load(const std::string& xml) {
        test::WriteFile(name + ".xml", xml);
        TVEMotionTweenCache::GetInstance()->LoadMotionTween(name);
        return *TVEMotionTweenCache::GetInstance()->GetMotionTweenByName(name);
    }

    std::string name;
};

TEST_F(KeyFrameMotion, MovesAnObjectFrameByFrame) {
    Load(R"(<Motion duration="4">
              <Source x="100" y="20" rotation="10" scaleX="1" scaleY="1" frameRate="25"/>
              <Keyframe index="1" x="30" rotation="5"><Color alphaMultiplier="0.5"/></Keyframe>
              <Keyframe index="3" y="-10" scaleX="2"/>
            </Motion>)");
    TVEBasicObject object;
    object.PlayMotionTweenWithName(name, 1);
    // Key frame 1 already holds at the first draw. Its x is subtracted, 100 - 30 = 70, and y is
    // counted from the other end: 320 - 20 = 300, then 320 - (20 - 10) = 310. What key frame 3
    // leaves out keeps its value.
    for (const Point centre : {Point{70, 300}, {70, 300}, {70, 310}, {70, 310}}) {
        EXPECT_TRUE(object.IsMotionTweening());
        object.Draw();
        EXPECT_EQ(object.GetCenter(), centre);
    }
    EXPECT_FALSE(object.IsMotionTweening());
    EXPECT_EQ(object.GetRotation(), -15);
    EXPECT_EQ(object.GetAlpha(), 0.5f);
    EXPECT_EQ(object.GetXScale(), 2);
}

TEST_F(KeyFrameMotion, StaysWithinItsTables) {
    const TVEMotionTween& tween = Load(R"(<Motion duration="5000"><Source frameRate="0"/>
        <Keyframe index="1000" x="1"><Color alphaMultiplier="0"/></Keyframe>
        <Keyframe index="-1" x="1"/></Motion>)");
    // The duration is cut to 1000, a frame rate of 0 gives a frame time of 0, and the alpha of 0
    // set at 1000 must not show in a pose from beyond the end.
    EXPECT_EQ(tween.GetDuration(), 1000);
    EXPECT_EQ(tween.GetFrameTime(), 0);
    EXPECT_EQ(tween.PoseAt(5000).alpha, 1);
    Load("<Motion");
    EXPECT_TRUE(log.Contains("Parsing failed in TVEMotionTween"));
}

TEST(FrameCycle, RunningBackwardNeverLandsBeyondItsLastFrame) {
    for (const float speed : {0.1f, 0.3f}) {
        FrameCycle cycle{
            .animated = true, .reverse = true, .current = 1, .count = 62, .speed = speed};
        for (int step = 0; step < 1000; ++step) {
            // A step back past 0 wraps round by the count. In float, a tiny negative such as -1e-7
            // plus 62 rounds to exactly 62, one past the last frame.
            cycle.Step();
            ASSERT_LT(cycle.current, 62) << "at speed " << speed;
        }
    }
}

}  // namespace
}  // namespace tolvane
