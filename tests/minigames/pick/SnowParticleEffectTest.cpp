/*
 * Runs the snow effect frame by frame with sprites that note where they are drawn, then reads the
 * flakes' paths and the limits on flakes and sprites from those notes.
 */
#include <gtest/gtest.h>

#include "minigames/pick/SnowParticleEffect.h"

namespace slots {
namespace {

// Notes where it is stamped.
struct Flake : tolvane::TVEBasicObject {
    void Draw() override { places.push_back(GetCenter()); }

    std::vector<Point> places;
};

TEST(SnowParticleEffectTest, AFlakeFallsWrapsAroundAndStartsAgainFromTheTop) {
    Flake flake;
    SnowParticleEffect snow;
    snow.addSnowTexture(flake);
    snow.setMaxParticles(1);
    snow.setDrawRect({0, 0, 100, 300});
    snow.setMinimumYVelocity(-0.5f);
    snow.setWindFactor(20);
    snow.resetParticle(0);
    for (int frame = 0; frame < 1200; ++frame) snow.UpdateAndDraw();

    int wraps = 0;
    int restarts = 0;
    for (size_t i = 1; i < flake.places.size(); ++i) {
        const Point before = flake.places[i - 1];
        const Point now = flake.places[i];
        ASSERT_LE(now.x, 120);
        // The y axis points up, so a falling flake loses height and a gain means a new start at
        // the top. That is tested first, because a new start may change x as well; otherwise a
        // smaller x means that the wind has carried the flake over the right edge.
        if (now.y > before.y) {
            ++restarts;
            EXPECT_LE(before.y, -20);
            EXPECT_GT(now.y, 315);
        } else if (now.x < before.x) {
            ++wraps;
            EXPECT_EQ(now.x, -20);
            EXPECT_LT(before.y - now.y, 5);
        }
    }
    EXPECT_GT(wraps, 0);
    EXPECT_GT(restarts, 0);
}

TEST(SnowParticleEffectTest, ItKeepsToTenFlakesAndFiveSpritesAndManagesWithNone) {
    SnowParticleEffect snow;
    snow.setMaxParticles(50);
    // With no sprite added yet, scattering and drawing have to cope with an empty list.
    snow.scatterParticles();
    snow.UpdateAndDraw();
    EXPECT_EQ(snow.getMaxParticles(), 10);

    std::array<Flake, 6> flakes;
    for (Flake& flake : flakes) snow.addSnowTexture(flake);
    // Long enough for the fifth sprite to have its turn, while the sixth must never be drawn.
    for (int frame = 0; frame < 3000; ++frame) snow.UpdateAndDraw();
    EXPECT_FALSE(flakes[4].places.empty());
    EXPECT_TRUE(flakes[5].places.empty());
}

}  // namespace
}  // namespace slots
