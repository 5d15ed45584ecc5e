/*
 * Drives the double-or-nothing gamble by touches at fixed points and checks the amount on show,
 * the player's balance and the server's. A gamble is entered either from a big win on the machine
 * or by pushing its screen with a chosen amount, in which case no bet has been taken. The card is
 * made certain by seeding the C random generator just before a button is released. The later
 * suites read the card's colour as it turns, and quit or restart during a gamble to see what is
 * paid.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/Limits.h"
#include "gamedata/profile/UserData.h"
#include "minigames/gamble/DoubleOrNothingScreen.h"
#include "popups/PopUpID.h"
#include "popups/celebrations/BigWinPopUp.h"
#include "support/MachineTest.h"
#include "support/Quit.h"

namespace slots {
namespace {

using enum CardType;

constexpr Point kCat{260, 184};
constexpr Point kDog{380, 184};
constexpr Point kClubs{230, 83};
constexpr Point kSpades{290, 83};
constexpr Point kHearts{350, 83};
constexpr Point kDiamonds{410, 83};
constexpr Point kCashOut{115, 42};
constexpr Point kClose{436, 275};

// After the frame of the pick: 23 more of turning, one to tell its end, one for that to arrive.
constexpr int kFramesToResult = 25;
constexpr int64_t kBalance = 5000;
constexpr int64_t kBet = 40;
// What the big-win window pays at this bet, so a gamble entered from the machine opens at 400.
constexpr int64_t kBigWin = 400;

class DoubleOrNothingTest : public test::MachineTest {
protected:
    using MachineTest::MachineTest;

    void GambleBigWin(const test::Window& window = test::kBigWinWindow) {
        LogInWith(kBalance);
        OpenMachine();
        UsePlainPays();
        Spin(window);
        Answer(kBigWinPopUp, BigWinPopUp::kDouble);
        ASSERT_TRUE(game.UntilScreen("DoubleOrNothingScreen"));
    }

    void Gamble(int64_t win) { tolvane::PushScreen(engine::MakeRef<DoubleOrNothingScreen>(win)); }

    // Tries seeds from 0 until the first draw modulo 4 gives the type and the next modulo 13 the
    // value, then seeds again, because the trial has used up both numbers. It relies on the game
    // drawing a card in that same order, type before value, with the enum values as remainders.
    static void StackDeck(CardType type, CardValue value) {
        for (long seed = 0;; ++seed) {
            srand48(seed);
            const bool typeFits = lrand48() % 4 == static_cast<int>(type);
            if (typeFits && lrand48() % 13 == static_cast<int>(value)) return srand48(seed);
        }
    }

    // The deck is stacked as late as possible, after the press, since any other draw between the
    // seeding and the card's own would change the card.
    void Pick(Point button, CardType drawn, CardValue value = CardValue::Queen) {
        game.Press(button);
        StackDeck(drawn, value);
        game.Release(button);
    }

    // Returns once the result has taken effect, though the shown amount may still be counting up
    // to it.
    void Play(Point button, CardType drawn, CardValue value = CardValue::Queen) {
        Pick(button, drawn, value);
        game.Wait(kFramesToResult);
    }

    // Every tap lands between the same two frames.
    void TapAtOnce(std::initializer_list<Point> points) {
        // The screen is looked up once, so the later taps go to the same one even when an earlier
        // tap has cashed out.
        DoubleOrNothingScreen& screen = *DoubleOrNothingScreen::Current();
        for (const auto [x, y] : points) {
            screen.HandleTouchAtX(x, y);
            screen.HandleTouchEndAtX(x, y);
        }
        game.Wait();
    }

    void ExpectCoins(int64_t coins) {
        EXPECT_EQ(Player().GetTotalCoins(), coins);
        EXPECT_EQ(ServerCoins(), coins);
    }

    static bool IsOpen() { return DoubleOrNothingScreen::Current(); }
    static std::string Shown() { return DoubleOrNothingScreen::Current()->ShownAmount(); }
    // Gives -1 when nothing is stored.
    static int LastResult() {
        return tolvane::Misc().GetInteger(stored_key::kDoubleOrNothingStake, -1);
    }
};

TEST_F(DoubleOrNothingTest, ABigWinIsDoubledQuadrupledAndCashedOut) {
    GambleBigWin();
    // Before the first pick, cashing out, closing and going back all leave the gamble open.
    game.Tap(kCashOut);
    game.Tap(kClose);
    game.Back();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Shown(), "400");
    Shot("gamble-first-pick");

    Pick(kCat, Clubs, CardValue::Ten);
    game.Wait(15);
    Shot("gamble-turning");
    game.Wait(80);
    EXPECT_EQ(Shown(), "800");
    Shot("gamble-doubled");

    Play(kHearts, Heart);
    // The count gains 40 a frame from 800: 840 now, 840 + 58 * 40 = 3,160 after 58 more frames,
    // and five frames later it has stopped at 3,200 instead of running on to 3,360.
    EXPECT_EQ(Shown(), "840");
    game.Wait(58);
    EXPECT_EQ(Shown(), "3,160");
    game.Wait(5);
    EXPECT_EQ(Shown(), "3,200");
    Shot("gamble-quadrupled");
    // The winnings stay out of the balance while they are at stake; so far just the bet has been
    // taken, 5000 - 40 = 4960.
    ExpectCoins(kBalance - kBet);

    game.Tap(kCashOut);
    ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
    EXPECT_FALSE(GameUtil::bigWinPending);
    // Doubling and then quadrupling gives 8 * 400 = 3200, so 4960 becomes 8160; the losing spin
    // that follows takes another 40.
    ExpectCoins(kBalance - kBet + 8 * kBigWin);
    Spin(test::kLosingWindow);
    ExpectCoins(kBalance - 2 * kBet + 8 * kBigWin);
}

TEST_F(DoubleOrNothingTest, ALossLeavesOnlyTheCloseButtonAndAWaitingBonusRoundFollows) {
    GambleBigWin(test::kBigWinAndBonusWindow);
    Play(kDog, Diamond);
    Play(kDog, Spades, CardValue::Ace);
    EXPECT_EQ(Shown(), "0");
    // The stored number is still the 800 that the first pick won, although the screen shows that
    // nothing is left.
    EXPECT_EQ(LastResult(), 2 * kBigWin);
    Shot("gamble-losing");

    game.Wait(58);
    // These taps and the way back leave the lost gamble open; the single tap on the close button
    // further down ends it.
    TapAtOnce({kClose, kCashOut});
    TapAtOnce({kCashOut, kCat});
    game.Back();
    ASSERT_TRUE(IsOpen());
    Shot("gamble-lost");

    game.Tap(kClose);
    EXPECT_FALSE(IsOpen());
    // The window held the bonus as well, and its pop-up comes up after the gamble has closed.
    EXPECT_TRUE(game.UntilPopUp(kSwashbucklingPopUp));
    ExpectCoins(kBalance - kBet);
}

TEST_F(DoubleOrNothingTest, EachPickPaysOnlyForItsOwnCards) {
    const struct {
        Point button;
        std::array<int, 4> factors;  // For clubs, spades, hearts and diamonds.
    } picks[] = {{kCat, {2, 2, 0, 0}},    {kDog, {0, 0, 2, 2}},    {kClubs, {4, 0, 0, 0}},
                 {kSpades, {0, 4, 0, 0}}, {kHearts, {0, 0, 4, 0}}, {kDiamonds, {0, 0, 0, 4}}};
    LogInWith(0);
    int64_t coins = 0;
    int cards = 0;
    for (const auto& [button, factors] : picks) {
        for (int type = 0; type < 4; ++type) {
            Gamble(100);
            // The value runs on over the 24 rounds, so the payout has to depend on the type alone.
            Play(button, static_cast<CardType>(type), static_cast<CardValue>(cards++ % 13));
            game.Tap(kCashOut);
            coins += 100 * factors[type];
            EXPECT_EQ(IsOpen(), factors[type] == 0) << "card " << cards;
            // Taking down a lost gamble must add nothing, so the running total is checked after
            // the screens are gone.
            ClearScreens();
            ASSERT_EQ(Player().GetTotalCoins(), coins) << "card " << cards;
        }
    }
}

TEST_F(DoubleOrNothingTest, ALosingCardCanBeNeitherCashedOutNorReplacedInAnyFrame) {
    LogInWith(kBalance);
    Gamble(kBigWin);
    Play(kCat, Clubs);
    Pick(kCat, Heart);
    for (int frame = 0; frame < 100; ++frame) {
        // A winning card lies ready in each frame, so a second draw would show as a gain instead
        // of passing unnoticed.
        StackDeck(Clubs, CardValue::Ace);
        TapAtOnce({kCashOut, kCat});
        ASSERT_TRUE(IsOpen()) << "frame " << frame;
    }
    EXPECT_EQ(Shown(), "0");
    game.Tap(kClose);
    ExpectCoins(kBalance);
}

TEST_F(DoubleOrNothingTest, AHugeAmountIsCreditedWholeAndOnce) {
    LogInWith(kBalance);
    Gamble(3'000'000'000);
    Play(kSpades, Spades);
    // The count from 3 to 12 thousand million also ends within these frames, so its step grows
    // with the amount.
    game.Wait(60);
    EXPECT_EQ(Shown(), "12,000,000,000");
    Shot("gamble-huge");
    // The first tap takes the money and closes the gamble; the others in the same frame must
    // neither pay again nor start a new pick.
    TapAtOnce({kCashOut, kCashOut, kCat, kCashOut});
    EXPECT_FALSE(IsOpen());
    ExpectCoins(kBalance + 12'000'000'000);
}

// What is shown is what the balance, and the record that it is read back from, can hold.
TEST_F(DoubleOrNothingTest, DoublingStopsAtTheMostThatTheBalanceHolds) {
    LogInWith(kBalance);
    Gamble(300'000'000'000'000'000);
    Play(kClubs, Clubs);
    Play(kCat, Clubs);
    game.Wait(60);
    // Four times the stake would be 1.2 * 10^18, more than the balance may hold, so the stake
    // stops at the highest balance less the 5000 already there. The second win has no room left to
    // add to it.
    EXPECT_EQ(Shown(), "999,999,999,999,995,000");
    Shot("gamble-most");
    game.Tap(kCashOut);
    ExpectCoins(limits::kBalance.highest);
    Player().GetUserData();
    game.Wait(2);
    EXPECT_EQ(Player().GetTotalCoins(), limits::kBalance.highest);
}

TEST_F(DoubleOrNothingTest, AScreenThatIsTakenDownPaysWhatIsAtStake) {
    LogInWith(kBalance);
    Gamble(kBigWin);
    // The win is left at stake without a tap on cash out, so the 800 can come from the closing
    // alone.
    Play(kDog, Heart);
    ClearScreens();
    ExpectCoins(kBalance + 2 * kBigWin);
}

class GambleCardTest : public DoubleOrNothingTest {
protected:
    // The colours are read from the drawn surface, so these tests ask for the whole picture.
    GambleCardTest() : DoubleOrNothingTest(desktop::DrivenGame::Picture::Whole) {}

    // At a plain spot above and to the left of its middle.
    std::string ColourOnCard() {
        const engine::Image image = game.surface().ReadPixels();
        // The point (97, 211) is turned into a pixel at two pixels a point. Its x is taken from
        // the middle of the picture, and its y, which counts from the bottom, is turned round.
        const int x = image.width() / 2 + 2 * (97 - 240);
        const int y = image.height() - 2 * 211;
        const uint8_t* pixel = image.pixel(x, y);
        // White has to be ruled out by its blue first, because it is high in red and green too.
        if (pixel[2] > 180) return "white";
        return pixel[0] > pixel[1] ? "red" : "green";
    }
};

TEST_F(GambleCardTest, ShowsOneSideAtATimeAsItTurns) {
    LogInWith(kBalance);
    Gamble(kBigWin);
    Pick(kCat, Heart);
    EXPECT_EQ(ColourOnCard(), "red");
    game.Wait(11);
    EXPECT_EQ(ColourOnCard(), "green");
    game.Wait(12);
    EXPECT_EQ(ColourOnCard(), "white");
}

struct Interruption {
    const char* name;
    // Empty when the gamble is interrupted before a pick.
    std::optional<CardType> drawn;  // For a bet on the cat.
    int framesAfterPick;
    // Added to the balance from which the bet has already been taken.
    int64_t paid;
};

class InterruptedGambleTest : public DoubleOrNothingTest,
                              public testing::WithParamInterface<Interruption> {
protected:
    void SetUp() override {
        GambleBigWin();
        // Pick is used instead of Play, which would wait for the result and so could not stop in
        // the middle of a turn.
        if (GetParam().drawn) Pick(kCat, *GetParam().drawn);
        game.Wait(GetParam().framesAfterPick);
    }
};

TEST_P(InterruptedGambleTest, QuittingPaysWhatIsAtStake) {
    test::Quit(shell);
    EXPECT_EQ(server.Field("coins"), std::to_string(kBalance - kBet + GetParam().paid));
}

TEST_P(InterruptedGambleTest, ARestartPaysWhatIsAtStake) {
    // After two hours away the game starts again instead of going on where it was.
    game.Away(2 * 3600);
    game.Wait(60);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ServerCoins(), kBalance - kBet + GetParam().paid);
}

// The outcome counts from the pick, not from the end of the turn: five frames in, a win is already
// worth 800 and a loss nothing.
INSTANTIATE_TEST_SUITE_P(, InterruptedGambleTest,
                         testing::Values(Interruption{"BeforeAPick", {}, 0, kBigWin},
                                         Interruption{"AfterAWin", Clubs, 40, 2 * kBigWin},
                                         Interruption{"WhileAWinTurns", Clubs, 5, 2 * kBigWin},
                                         Interruption{"WhileALossTurns", Heart, 5, 0}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace slots
