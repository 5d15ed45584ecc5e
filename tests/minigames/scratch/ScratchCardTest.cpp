/*
 * Plays the scratch card mini-game through the real screens and compares the coins on the device
 * and on the test server with what the rules give. A test usually calls Start to log in and open a
 * machine, OpenCard to reach a card with a chosen kind of seed, and then steps the player helper
 * through intro, card, card result, prize and result. Tiles turns a wish such as three blue sevens
 * into tile numbers for the deal at hand, so it needs an open card. Time moves through Clock, and
 * a day's step makes the next free play due.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/system/Clock.h"
#include "gamedata/profile/UserData.h"
#include "popups/bonus/WelcomeBonusPopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/notices/SunsetPopUp.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "support/MachineTest.h"
#include "support/ScratchCardPlayer.h"

namespace {

using engine::Clock;
using engine::Offset;
using engine::Point;
using slots::MiniGame_ScratchGame;
using slots::Player;
using slots::ScratchTiles;
using test::ScratchCardPlayer;
using State = MiniGame_ScratchGame::State;

constexpr int64_t kStartCoins = 5000;
constexpr int64_t kDay = 86400;
constexpr Point kBonusButton{381, 305};
// In the order of Picks, three black sevens pay 700, blue 1100, green 2300 and red 3700.
constexpr char kValues[] = R"({"scratcherValues":
    [{"value": "700"}, {"value": "1100"}, {"value": "2300"}, {"value": "3700"}]})";

// How many to uncover of the black, blue, green and red sevens.
using Picks = std::array<int, ScratchTiles::kSymbolCount>;

// Tries seeds from 1 upwards until the first number drawn leaves 13 when divided by 10000, or does
// not, as asked. The search leaves the generator already drawn from, so the caller has to seed it
// again.
long SeedFor(bool grandPrize) {
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if ((lrand48() % 10000 == 13) == grandPrize) return seed;
    }
}

class ScratchCard : public test::MachineTest {
protected:
    // The content is edited before the login, so that the session begins with it. The day added at
    // the end makes the free play due.
    void Start(const std::string& content = kValues) {
        server.Edit("content.json", content);
        LogInWith(kStartCoins);
        OpenMachine();
        Clock::AdvanceSeconds(kDay);
    }

    // The seed is set between press and release, so numbers drawn while the button goes down
    // cannot use up the one that decides the grand prize. The ASSERT leaves only this helper when
    // it fails, not the test that called it.
    void OpenCard(bool grandPrize = false) {
        const long seed = SeedFor(grandPrize);
        game.Press(kBonusButton);
        srand48(seed);
        game.Release(kBonusButton);
        ASSERT_EQ(game.ScreenName(), "MiniGame_ScratchGame");
    }

    static State Now() { return ScratchCardPlayer::Screen().state(); }
    static const ScratchTiles& Card() { return ScratchCardPlayer::Screen().card(); }

    // Walks the tiles in board order and takes the first ones of each colour until its count is
    // used up. {1, 3, 0, 2} gives one black, three blue and two red tiles, which is a full card of
    // six picks.
    static std::vector<int> Tiles(Picks picks) {
        std::vector<int> tiles;
        for (int i = 0; i < ScratchTiles::kCount; ++i) {
            if (picks[Card().tiles()[i].symbol]-- > 0) tiles.push_back(i);
        }
        return tiles;
    }

    ScratchCardPlayer player{game};
};

TEST_F(ScratchCard, GreetsANewPlayerInTheLobby) {
    server.Edit("content.json", kValues);
    ASSERT_TRUE(game.UntilScreen("MiniGame_ScratchGame"));
    Answer(slots::kWelcomeBonusPopUp, slots::WelcomeBonusPopUp::kBegin);
    Answer(slots::kSunsetPopUp, slots::SunsetPopUp::kClose);
    Answer(slots::kFBLoginPopUp, slots::FBLoginPopUp::kClose);
    const int64_t coins = ServerCoins();

    // Three blue sevens make a win of 1100; the single black and the two reds add nothing.
    player.Play(Tiles({1, 3, 0, 2}));
    player.Close();
    EXPECT_EQ(game.ScreenName(), "LobbyScreen");
    EXPECT_EQ(Player().GetTotalCoins(), coins + 1100);
    EXPECT_EQ(ServerCoins(), coins + 1100);

    // The card just played used up the free play, so the lobby's button now leads to the
    // countdown.
    game.Tap(kBonusButton);
    EXPECT_EQ(Now(), State::Countdown);
}

TEST_F(ScratchCard, PaysWhatTheRulesGiveOnTheDeviceAndTheServer) {
    const struct {
        std::string name;
        Picks picks;
        bool grandPrize;
        size_t glows;
        // What the balance must grow by. Three of a colour pay its value and several colours add
        // up: 1100 + 2300 = 3400 with six glowing tiles. Without any three the consolation of 2000
        // is paid, but a win of 700 is not raised to it. The grand prize comes on top of a win:
        // 1,000,000 + 1100.
        int64_t pays;
    } kGames[] = {
        {"won", {1, 1, 1, 3}, false, 3, 3700},
        {"lost", {2, 2, 1, 1}, false, 0, 2000},
        {"less_than_the_consolation", {3, 2, 1, 0}, false, 3, 700},
        {"two_colours", {0, 3, 3, 0}, false, 6, 3400},
        {"grand_prize", {0, 3, 1, 2}, true, 3, 1'001'100},
    };
    Start();
    int64_t coins = kStartCoins;
    for (const auto& [name, picks, grandPrize, glows, pays] : kGames) {
        SCOPED_TRACE(name);
        OpenCard(grandPrize);
        Shot("scratch_intro");
        player.DismissIntro();
        player.Uncover(Tiles(picks));
        Shot("scratch_card");
        player.AwaitState(State::CardResult);
        Shot("scratch_card_result_" + name);
        EXPECT_EQ(Card().glows().size(), glows);
        player.DismissCardResult();
        player.ScratchPrize();
        Shot("scratch_prize_" + name);
        // Scratching the prize open pays nothing yet; the coins arrive with the result state.
        EXPECT_EQ(Player().GetTotalCoins(), coins);

        player.AwaitState(State::Result);
        Shot("scratch_result_" + name);
        coins += pays;
        EXPECT_EQ(Player().GetTotalCoins(), coins);
        // A day spent on the result screen must not pay a second time. The day added after closing
        // is what makes the next game's card free.
        Clock::AdvanceSeconds(kDay);
        game.Wait(2);
        player.Close();
        EXPECT_EQ(ServerCoins(), coins);
        Clock::AdvanceSeconds(kDay);
    }
    // One request for each game shows that none of them claimed its free play twice.
    EXPECT_EQ(server.Requests("User.resetDailyBrimhaulTime").size(), std::size(kGames));
}

TEST_F(ScratchCard, TheGrandPrizeTakesThePlaceOfTheConsolation) {
    Start();
    OpenCard(/*grandPrize=*/true);
    // Two each of three colours are no win, so 2000 would be due. The balance grows by exactly
    // 1,000,000, not 1,002,000.
    player.Play(Tiles({2, 0, 2, 2}));
    EXPECT_EQ(ServerCoins(), kStartCoins + 1'000'000);
}

TEST_F(ScratchCard, TheMachineUnderneathPlaysOnFromTheNewBalance) {
    Start();
    OpenCard();
    player.Play(Tiles({2, 2, 1, 1}));
    player.Close();
    Spin(test::kLosingWindow);
    // The losing window pays nothing, so only the bet leaves the balance that the card has raised.
    EXPECT_EQ(ServerCoins(), kStartCoins + 2000 - Machine().betData().GetTotalBet());
}

// A card closed before it is played keeps the free play, which lets the loop open ten in a row
// without moving the clock. The last tile holds a red seven in each deal, while the others must
// give more than five different orders.
TEST_F(ScratchCard, DealsThreeOfEachColourAndNeverMovesTheLastTile) {
    Start();
    std::set<std::vector<int>> deals;
    for (int deal = 0; deal < 10; ++deal) {
        game.Tap(kBonusButton);
        std::vector<int> values;
        for (const auto& tile : Card().tiles()) values.push_back(tile.value);
        deals.insert(values);
        EXPECT_EQ(values.back(), 3700);
        for (const int value : {700, 1100, 2300, 3700}) {
            EXPECT_EQ(std::ranges::count(values, value), 3);
        }
        player.Close();
    }
    EXPECT_GT(deals.size(), 5u);
}

// With fewer than four values the whole set falls back to the defaults; the 7 and 8 of the first
// content are not mixed in with them.
TEST_F(ScratchCard, KeepsItsDefaultValuesWhenTheContentHasTooFew) {
    Start();
    for (const char* content : {R"({"scratcherValues": [{"value": "7"}, {"value": "8"}]})",
                                R"({"scratcherValues": []})", R"({"scratcherValues": null})"}) {
        test::LoadGameContent(content);
        OpenCard();
        for (const auto& tile : Card().tiles()) {
            EXPECT_EQ(tile.value, (Picks{600, 1000, 2000, 3000}[tile.symbol])) << content;
        }
        player.Close();
    }
}

TEST_F(ScratchCard, ANegativeValueOrAWordIsWorthNothingAndTakesNoCoins) {
    Start(R"({"scratcherValues":
        [{"value": "-900"}, {"value": "gold"}, {"value": "2300"}, {"value": "3700"}]})");
    OpenCard();
    // Three sevens of both worthless colours add up to 0, neither -900 nor an error, and so the
    // consolation of 2000 is paid.
    player.Play(Tiles({3, 3, 0, 0}));
    EXPECT_EQ(ServerCoins(), kStartCoins + 2000);
}

TEST_F(ScratchCard, AStrokeOverEveryTileWithinOneFrameStaysInBounds) {
    Start();
    OpenCard();
    player.DismissIntro();
    for (int tile = 0; tile < ScratchTiles::kCount; ++tile) {
        const auto [x, y] = player.TileCentre(tile);
        // The moves go straight to the screen with no frame between them, so all twelve tiles are
        // uncovered before the game can end the picking at six. Every colour then has its three,
        // and the win is 700 + 1100 + 2300 + 3700 = 7800.
        player.Screen().HandleTouchMoveAtX(x, y);
    }
    game.Wait();
    player.DismissCardResult();
    ASSERT_EQ(Card().glows().size(), 12u);
    player.ScratchPrize();
    player.AwaitState(State::Result);
    EXPECT_EQ(ServerCoins(), kStartCoins + 700 + 1100 + 2300 + 3700);
}

TEST_F(ScratchCard, CountsEachTileOnceAndNoneThatIsUncoveredDuringThePause) {
    Start();
    OpenCard();
    player.Uncover({0});  // Only dismisses the intro.
    // A tap without any movement uncovers nothing, so all six picks remain.
    game.Tap(player.TileCentre(1));
    EXPECT_EQ(Card().PicksLeft(), 6);

    player.Uncover(Tiles({2, 2, 1, 0}));
    // The same five tiles again cost no further pick.
    player.Uncover(Tiles({2, 2, 1, 0}));
    EXPECT_EQ(Card().PicksLeft(), 1);
    player.AwaitState(State::Card);

    player.Uncover(Tiles({0, 0, 0, 1}));
    // The sixth pick has ended the card. The third black and third blue uncovered now would be
    // worth 1800, but they come too late and the consolation stands.
    player.Uncover(Tiles({3, 3, 0, 0}));
    EXPECT_EQ(Card().PicksLeft(), 0);
    player.DismissCardResult();
    player.ScratchPrize();
    player.AwaitState(State::Result);
    EXPECT_EQ(ServerCoins(), kStartCoins + 2000);
}

TEST_F(ScratchCard, ThePrizeWaitsForARealScratchAndTheCloseButtonIsOffMeanwhile) {
    Start();
    OpenCard();
    player.DismissIntro();
    game.Tap(player.kCloseButton);
    player.Uncover({0, 1, 2, 3, 4, 5});
    player.AwaitState(State::CardResult);
    game.Tap(player.kCloseButton);
    EXPECT_EQ(Now(), State::CardResult);

    // A stroke of 40 points is too short to open the prize, so the game stays in the prize state.
    game.Drag(player.kPrizeCentre, player.kPrizeCentre + Offset{40, 0}, 5);
    game.Tap(player.kCloseButton);
    player.AwaitState(State::Prize);

    player.ScratchPrize();
    game.Wait(60);
    EXPECT_EQ(Now(), State::Prize);
    // Sixty frames alone do not end the prize state, but a jump of the clock does, even one
    // backwards. A device whose clock is set back is therefore not left waiting for a day.
    Clock::AdvanceSeconds(-kDay);
    game.Wait();
    EXPECT_EQ(Now(), State::Result);
}

TEST_F(ScratchCard, LeavingEarlyPaysNothingAndKeepsTheFreePlay) {
    Start();
    OpenCard();
    player.Close();

    OpenCard();
    player.DismissIntro();
    player.Uncover(Tiles({3, 3, 0, 0}));
    player.DismissCardResult();
    player.ScratchPrize();
    // Leaves with a win of 1800 already scratched open but not yet paid. The ten seconds after
    // that must not pay it either.
    game.Back();
    Clock::AdvanceSeconds(10);
    game.Wait(2);

    OpenCard();
    EXPECT_EQ(Now(), State::Intro);
    EXPECT_EQ(ServerCoins(), kStartCoins);
    EXPECT_TRUE(server.Requests("User.resetDailyBrimhaulTime").empty());
}

TEST_F(ScratchCard, GivesNoSecondCardWhileTheServerHasNotAnswered) {
    Start();
    server.Stall("User.resetDailyBrimhaulTime");
    game.WaitForRequests(false);
    OpenCard();
    EXPECT_GT(test::PlayScratchCard(game), 0);

    OpenCard();
    EXPECT_EQ(Now(), State::Countdown);
    // Leaves about 3725 seconds of the wait for the picture of the countdown.
    Clock::AdvanceSeconds(kDay - 3725);
    game.Wait();
    Shot("scratch_countdown");

    const int64_t coins = Player().GetTotalCoins();
    // The wait runs out while the countdown is still on the screen. Strokes over the tiles must
    // not turn it into a card or pay anything.
    Clock::AdvanceSeconds(kDay);
    player.Uncover({0, 1, 2, 3, 4, 5, 6});
    player.AwaitState(State::Countdown);
    player.Close();
    EXPECT_EQ(Player().GetTotalCoins(), coins);
}

TEST(ScratchCountdown, ShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(MiniGame_ScratchGame::CountdownText(3725), "01:02:05");
    EXPECT_EQ(MiniGame_ScratchGame::CountdownText(kDay - 1), "23:59:59");
    // The hours wrap at 24, so a full day reads as zero; 3725 is 3600 + 2 * 60 + 5.
    EXPECT_EQ(MiniGame_ScratchGame::CountdownText(kDay), "00:00:00");
}

}  // namespace
