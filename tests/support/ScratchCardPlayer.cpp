/*
 * Plays a scratch card by touches on a driven game and reports a wrong state as a test failure.
 * `Play` runs the steps in the order that leads from the intro to the result, and moves the game's
 * clock forward instead of sitting through the pauses. `PlayScratchCard` adds the wait for the
 * screen, the closing and the count of coins.
 */
#include "support/ScratchCardPlayer.h"

#include <gtest/gtest.h>

#include "engine/system/Clock.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/profile/UserData.h"

namespace test {

using engine::Offset;
using engine::Point;

namespace {

constexpr char kScreenName[] = "MiniGame_ScratchGame";
constexpr Point kEmptySpot{20, 160};
constexpr int kPauseSeconds = 3;

}  // namespace

// Throws `std::bad_cast` when another kind of screen is on top.
slots::MiniGame_ScratchGame& ScratchCardPlayer::Screen() {
    return dynamic_cast<slots::MiniGame_ScratchGame&>(
        *tolvane::EngineUtils::GetInstance()->screenManager->TopScreen());
}

// Three tiles to a row, with y growing upwards: tile 4 is column 1 of row 1, so its centre is {255
// + 60, 175 - 33} = {315, 142}.
Point ScratchCardPlayer::TileCentre(int tile) {
    return {255.f + tile % 3 * 60, 175.f - tile / 3 * 33};
}

void ScratchCardPlayer::DismissIntro() { game_.Tap(kEmptySpot); }

void ScratchCardPlayer::Uncover(const std::vector<int>& tiles) {
    for (const int tile : tiles) {
        game_.Drag(TileCentre(tile) + Offset{-20, 3}, TileCentre(tile) + Offset{10, -3}, 3);
    }
}

void ScratchCardPlayer::DismissCardResult() {
    AwaitState(State::CardResult);
    game_.Tap(kEmptySpot);
    game_.Tap(kEmptySpot);
}

void ScratchCardPlayer::ScratchPrize() {
    for (const float row : {24, 0, -24}) {
        game_.Drag(kPrizeCentre + Offset{-66, row}, kPrizeCentre + Offset{54, row}, 6);
    }
}

void ScratchCardPlayer::Close() {
    game_.Tap(kCloseButton);
    EXPECT_NE(game_.ScreenName(), kScreenName);
}

void ScratchCardPlayer::AwaitState(State state) {
    engine::Clock::AdvanceSeconds(kPauseSeconds);
    game_.Wait();
    EXPECT_EQ(Screen().state(), state);
}

void ScratchCardPlayer::Play(const std::vector<int>& tiles) {
    DismissIntro();
    Uncover(tiles);
    DismissCardResult();
    ScratchPrize();
    AwaitState(State::Result);
}

int64_t PlayScratchCard(desktop::DrivenGame& game) {
    if (!game.UntilScreen(kScreenName)) {
        ADD_FAILURE() << "No scratch card came: " << game.State();
        return 0;
    }
    // Read once the card is up, so that coins paid before it do not count.
    const int64_t before = slots::Player().GetTotalCoins();
    ScratchCardPlayer player(game);
    player.Play({0, 1, 2, 3, 4, 5});
    player.Close();
    return slots::Player().GetTotalCoins() - before;
}

}  // namespace test
