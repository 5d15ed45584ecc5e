/*
 * Exercises the small screen widgets without a screen around them: buttons, bulbs, falling pieces
 * and flying coins. The buttons are fed touches directly, the bulbs and pieces are stepped by
 * hand, and the coins move with the game's frames.
 */
#include "screens/widgets/ButtonHandler.h"
#include "screens/widgets/ConfettiGenerator.h"
#include "screens/widgets/IlluminationLights.h"
#include "screens/widgets/WinAnimationCoin.h"
#include "support/GameTest.h"

namespace slots {
namespace {

class Widgets : public test::GameTest {
protected:
    Widgets() { ClearScreens(); }

    engine::Ref<Button> MakeButton(char name, Point centre) {
        auto button = engine::MakeRef<Button>();
        // Each action appends its button's letter, so the string shows which buttons acted and in
        // what order.
        button->initButton(kGreenButton.normal, kGreenButton.pressed, "popups", "",
                           [this, name] { acted += name; });
        button->Sprite().SetCenter(centre);
        return button;
    }

    std::string acted;
};

TEST_F(Widgets, AButtonActsOnlyWhenEnabledAndHeldFromPressToRelease) {
    const auto a = MakeButton('a', {100, 100});
    const auto b = MakeButton('b', {300, 100});
    ButtonHandler handler;
    handler.addButtonsToHolder({a, b});
    const auto stroke = [&](int from, int via, int to) {
        handler.handleTouchAt(from, 100);
        handler.handleTouchMoveAt(via, 100);
        handler.handleTouchEndAt(to, 100);
        // Emptying the string with the same call lets each stroke start from nothing.
        return std::exchange(acted, "");
    };

    EXPECT_EQ(stroke(100, 105, 110), "a");
    // Sliding off to 200 loses the press, even though the finger returns to the button.
    EXPECT_EQ(stroke(100, 200, 100), "");
    // Pressed on one button and released on the other, the stroke acts on neither.
    EXPECT_EQ(stroke(100, 300, 300), "");
    handler.disableAllButtonsExcept({b});
    EXPECT_EQ(stroke(100, 100, 100), "");
    EXPECT_EQ(stroke(300, 300, 300), "b");

    handler.handleTouchAt(300, 100);
    // Disabling between press and release must cancel the press already under way.
    handler.disableAllButtons();
    handler.handleTouchEndAt(300, 100);
    EXPECT_EQ(acted, "");
}

TEST_F(Widgets, AFadingTrailOfBulbsRunsRoundTheRing) {
    const Sheets sheets{"doubleOrNothing"};
    IlluminationLights lights;
    lights.SetTrailingLightsNumber(10);
    lights.SetPattern(lightPatterns::FadingTrail);
    lights.SetSpeed(1);
    for (int frame = 0; frame < 55; ++frame) lights.Draw();

    // Alpha climbs by tenths along the ten trailing bulbs. After 55 steps the first is at 55 and
    // the tenth, nine places ahead, has wrapped round to 2. Bulb 10 is outside the trail and keeps
    // its own place.
    EXPECT_FLOAT_EQ(lights.Bulb(0).GetAlpha(), 0.1f);
    EXPECT_FLOAT_EQ(lights.Bulb(9).GetAlpha(), 1);
    EXPECT_EQ(lights.Bulb(0).GetFrame(), 55);
    EXPECT_EQ(lights.Bulb(9).GetFrame(), 2);
    EXPECT_EQ(lights.Bulb(10).GetFrame(), 10);
}

TEST_F(Widgets, FallenPiecesStartAgainAtTheTopUnlessTheRainDiesAway) {
    ConfettiGenerator generator;
    generator.Generate(ConfettiMode::Both);

    FallingField field(FallingField::Coins(5), 3);
    // Without respawning, Update reports false once nothing is left falling, which ends the loop.
    for (bool falling = true; falling;) falling = field.Update(/*respawn=*/false);
    EXPECT_LE(field.Piece(1).GetCenterY(), -96);
    field.Update();
    EXPECT_FLOAT_EQ(field.Piece(1).GetCenterY(), 416);
}

TEST_F(Widgets, AFlyingCoinArrivesAndVanishesOrDiesOnTheWay) {
    WinAnimationCoin coin;
    coin.AddTweenFrom({0, 0}, {100, 50}, 10);
    // This coin dies with the statement, its 20-frame tween barely begun. The test ends after 11
    // frames, so a tween that outlived its coin would still be active at the last check.
    engine::MakeRef<WinAnimationCoin>()->AddTweenFrom({0, 0}, {100, 50}, 20);

    game.Wait(10);
    EXPECT_NEAR(coin.GetCenterX(), 100, 1e-3);
    EXPECT_NEAR(coin.GetCenterY(), 50, 1e-3);
    EXPECT_TRUE(coin.IsVisible());
    game.Wait();
    EXPECT_FALSE(coin.IsVisible());
    EXPECT_FALSE(tolvane::Tweener::IsTweenerActive());
}

}  // namespace
}  // namespace slots
