/*
 * Plays rounds of the pick game and checks what they pay, when, and how often. A payout counts in
 * bets: the picks of a round add up to a score, and the balance gets that score at the end of the
 * round. The first suite plays rounds from the machine or straight from the intro; the later ones
 * run tables of interrupted rounds and of odd payout rows through the same steps.
 */
#include <climits>
#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Text.h"
#include "framework/display/TVETextureCache.h"
#include "minigames/pick/MinigameMessageScreen.h"
#include "minigames/pick/Minigame_FinalScene.h"
#include "minigames/pick/PickGameTest.h"
#include "popups/intros/SwashbucklingPopUp.h"
#include "screens/hud/HUD.h"
#include "support/Quit.h"

namespace slots {
namespace {

using desktop::DrivenGame;
using tolvane::Misc;
using tolvane::TVETextureCache;

class PickRoundTest : public test::PickGameTest {
protected:
    // Long enough for a picked gem to fade and show what it hid.
    static constexpr int kPickFrames = 20;

    // Ends on the intro with the bet already taken, so the balance is then kStart - kBet. Callers
    // wrap it in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in here would not stop them.
    void EnterFromMachine() {
        Start();
        Spin(test::kBonusWindow);
        Answer(kSwashbucklingPopUp, SwashbucklingPopUp::kReady);
        ASSERT_TRUE(game.UntilScreen("Minigame_IntroScene"));
        EXPECT_FALSE(HUD::GetInstance()->IsHUDActive());
    }

    void ExpectMachinePlaysOnWith(int64_t coins) {
        ASSERT_TRUE(UntilState(veltrano::MachineState::Idle));
        EXPECT_TRUE(HUD::GetInstance()->IsHUDActive());
        ExpectBalanceEverywhere(coins);
        // A further spin shows that the machine really takes bets again; as it loses, it costs
        // exactly one.
        Spin(test::kLosingWindow);
        ExpectBalanceEverywhere(coins - kBet);
    }

    // For rounds opened without a machine: no bet has been taken, and no screen is left once the
    // result is accepted, hence the empty name.
    void ExpectRoundPays(int64_t coins) {
        AcceptResult();
        EXPECT_EQ(DrivenGame::ScreenName(), "");
        EXPECT_TRUE(HUD::GetInstance()->IsHUDActive());
        EXPECT_EQ(Coins(), kStart + coins);
        EXPECT_EQ(ServerCoins(), kStart + coins);
    }

    // Should the condition never come true, the test fails but still gets the frames that went by.
    int64_t FramesUntil(const std::function<bool()>& condition) {
        const int64_t start = game.FrameCount();
        EXPECT_TRUE(game.Until(condition));
        return game.FrameCount() - start;
    }

    static bool IsResultQueued() {
        return tolvane::PopUpManager::GetInstance()->getCurrentPopUp() == kSwashbucklingResultPopUp;
    }
};

TEST_F(PickRoundTest, ARoundWonFromTheBonusSymbolsPaysEveryPickAndTheTreasure) {
    ASSERT_NO_FATAL_FAILURE(EnterFromMachine());
    game.Tap(kNowhere);
    ASSERT_TRUE(game.UntilScreen("MinigameMessageScreen"));
    EXPECT_THAT(Top<MinigameMessageScreen>().text(), testing::StartsWith("Pick gems to win coins"));
    Shot("pick-message");
    game.Tap(kNowhere);

    Play(1, {3});
    game.Wait(32);
    Shot("pick-coins");
    Play(1, {1, kToken});
    game.Wait(32);
    Shot("pick-token");
    Play(2, {4, kToken});
    Play(3, {7});
    // Nothing picked so far has reached the balance; just the bet is gone.
    EXPECT_EQ(Coins(), kStart - kBet);
    Play(3, {kToken});

    ASSERT_TRUE(game.UntilScreen("Minigame_FinalScene"));
    EXPECT_EQ(Top<Minigame_FinalScene>().amountText(), "3000");
    const int64_t opened = game.FrameCount();
    game.Tap(kScreenCentre);
    game.Back();
    game.Wait(120);
    Shot("pick-treasure");
    ASSERT_TRUE(game.Until(IsResultQueued));
    // The tap and the way back must not have shortened the scene, which runs its full 382 frames,
    // give or take two.
    EXPECT_NEAR(game.FrameCount() - opened, 382, 2);
    game.Wait(5);
    Shot("pick-result");
    AcceptResult();

    // By the game content, the tokens pay 2, 3 and nothing, and the treasure 15.
    ExpectMachinePlaysOnWith(kStart - kBet + kBet * (3 + 1 + 2 + 4 + 3 + 7 + 15));
    // The screens on the way must have given these textures up, or they would stay loaded while
    // the machine plays on.
    for (const char* texture : {"MGIntroScene", "MGIntroSceneBg", "MinigameMessageScreen",
                                "MgFinalScene", "MgFinalSceneBg", "MGChapter1Level1"}) {
        EXPECT_EQ(TVETextureCache::GetUseCount(texture), 0) << texture;
    }
}

TEST_F(PickRoundTest, ARoundLostOnTheStoneStillPaysWhatWasGathered) {
    ASSERT_NO_FATAL_FAILURE(EnterFromMachine());
    SkipIntroAndMessage();
    Play(1, {kToken});
    Play(2, {2, kStone});

    const auto saysGameOver = [](const PickGem& gem) {
        return gem.label().getText() == "Game Over";
    };
    ASSERT_TRUE(game.Until([&] { return std::ranges::any_of(Level().gems(), saysGameOver); }));
    Shot("pick-game-over");
    const int64_t resolved = game.FrameCount();
    // A tap on a gem that is still whole after the stone must neither pay its 4 nor put off the
    // result, which comes ten frames after the words appear.
    game.Tap(PlaceOf(4));
    ASSERT_TRUE(game.Until(IsResultQueued));
    EXPECT_EQ(game.FrameCount() - resolved, 10);
    AcceptResult();
    ExpectMachinePlaysOnWith(kStart - kBet + kBet * (2 + 2));
}

// The game may end at any pick: until the round is paid, the device keeps what it has gathered,
// and the server has the payment while the result is still on show.
TEST_F(PickRoundTest, WhatARoundHasGatheredIsKeptOnTheDeviceUntilItIsPaid) {
    ASSERT_NO_FATAL_FAILURE(EnterFromMachine());
    SkipIntroAndMessage();
    const auto expectOwed = [this](int64_t coins) {
        // The pick needs these frames to be counted, and the debt is looked at after that.
        game.Wait(kPickFrames);
        EXPECT_EQ(Player().Owed().Coins(), coins);
    };
    Play(1, {3});
    expectOwed(3 * kBet);
    Play(1, {kToken});
    expectOwed((3 + 2) * kBet);
    Play(2, {kStone});

    ASSERT_TRUE(game.Until(IsResultQueued));
    // The debt ends as the payment goes out, before the result is answered. Were it kept any
    // longer, a restart at this point could pay the round twice.
    EXPECT_EQ(Player().Owed().Coins(), 0);
    EXPECT_EQ(ServerCoins(), kStart - kBet + (3 + 2) * kBet);
}

TEST_F(PickRoundTest, ARoundStartsAfreshAndGrantsItsMachinesAchievement) {
    LogInWith(kStart);
    // Leftovers of an earlier round, which loading a new one has to clear.
    Misc().SaveInteger("MiniGameScore", 900);
    Misc().SaveInteger("MiniGameLevel", 3);
    for (const char* machine : {"piratequeens", "another", "petsonboard", "buccaneershop"}) {
        GameUtil::LoadMiniGame(machine, kBet);
        EXPECT_THAT(Misc().GetInteger("MiniGameChapter", 0), testing::AnyOf(1, 2, 3, 4));
    }
    ServerCoins();

    EXPECT_EQ(Misc().GetInteger("MiniGameLevel", 0), 1);
    EXPECT_EQ(Score(), 0);
    // Four machines were loaded and three achievements are expected, so not each machine brings
    // one of its own.
    EXPECT_EQ(server.Field("achievements_"), R"({"a_12":1,"a_7":1,"a_2":1})");
}

TEST_F(PickRoundTest, TheIntroRunsItsThreeCaptionsUnlessItIsTapped) {
    LogInWith(kStart);
    OpenIntro(150);
    // A release without a press, and the way back, must not count as the tap that skips the intro.
    game.Release(kNowhere);
    game.Back();
    EXPECT_TRUE(engine::AudioEngine::IsMusicPlaying());
    for (const char* shot : {"pick-intro-1", "pick-intro-2", "pick-intro-3"}) {
        game.Wait(200);
        Shot(shot);
    }
    // With the 600 frames of the three shots, an untouched intro lasts about 722.
    EXPECT_NEAR(FramesUntil([] { return DrivenGame::ScreenName() != "Minigame_IntroScene"; }), 122,
                3);
    CloseMessage();
    EXPECT_EQ(Misc().GetInteger("MiniGameBet", 0), 150);
    EXPECT_FALSE(engine::AudioEngine::IsMusicPlaying());
}

TEST_F(PickRoundTest, OneGemIsPickedAtATimeAndOnlyOnce) {
    LogInWithPayouts({"5,7,0,-1"});
    OpenIntro(100);
    SkipIntroAndMessage();
    AwaitLevel(1);
    const Point five = PlaceOf(5);
    const Point seven = PlaceOf(7);

    game.Tap(five);
    game.Tap(seven);  // The five is dissolving.
    game.Wait(20);
    // Losing the drawing context while the coins fly must not break off the pick or count it
    // again.
    game.LoseContext();
    game.Tap(seven);  // Its coins are flying.
    AwaitLevel(1);
    // This gem is gone, so the tap does nothing and the score stays at 5 * 100.
    game.Tap(five);
    AwaitLevel(1);
    EXPECT_EQ(Score(), 500);

    Play(1, {7, kStone});
    // Both coin gems count once each: (5 + 7) * 100.
    ExpectRoundPays(1200);
}

TEST_F(PickRoundTest, AmountsBeyondThirtyTwoBitsStopAtTheLimit) {
    LogInWithPayouts({"5,7,-1"});
    // At this bet the 5 alone is worth 25,000,000,000, far above INT_MAX. The score has to stop
    // there, and the 7 must not make it wrap round.
    OpenIntro(5'000'000'000);
    SkipIntroAndMessage();
    Play(1, {5, 7, kStone});
    ExpectRoundPays(INT_MAX);
}

TEST_F(PickRoundTest, EveryLevelHasTwentyGemsApartAndDropsFurtherPayouts) {
    const std::string payouts = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22";
    LogInWithPayouts({payouts, payouts, payouts});
    std::set<std::vector<int>> orders;
    for (int n = 0; n < 12; ++n) {
        // Three levels to a chapter: n = 7 gives chapter 3, level 2.
        const int chapter = n / 3 + 1;
        const int level = n % 3 + 1;
        const std::string sheet = engine::Format("MGChapter%dLevel%d", chapter, level);
        SCOPED_TRACE(sheet);
        tolvane::PushScreen(engine::MakeRef<Minigame_LevelScreen>(chapter, level));
        // A message comes before the first level of a chapter, but not before the other two.
        if (level == 1) CloseMessage();
        AwaitLevel(level);
        Shot(sheet);

        orders.insert(Level().payouts());
        // Of the 22 payouts, 20 different ones remain and the highest is 20, so it is the last two
        // of the row that are dropped.
        EXPECT_EQ(std::set(Level().payouts().begin(), Level().payouts().end()).size(), 20u);
        EXPECT_EQ(std::ranges::max(Level().payouts()), 20);
        for (const PickGem& gem : Level().gems()) {
            const auto covers = [at = gem.Centre()](const PickGem& other) {
                return other.Contains(at.x, at.y);
            };
            // The one match is the gem itself; a second would mean that a tap on a gem's centre
            // could pick its neighbour.
            EXPECT_EQ(std::ranges::count_if(Level().gems(), covers), 1);
        }
        ClearScreens();
        EXPECT_EQ(TVETextureCache::GetUseCount(sheet), 0);
    }
    // Each level shuffles its gems. With 20 of them, two equal orders in 12 levels are as good as
    // impossible.
    EXPECT_EQ(orders.size(), 12u);
}

TEST_F(PickRoundTest, AFullBalanceDoesNotOverflow) {
    LogInWithPayouts({"5,-1"});
    // One coin below the most that the type holds, so the 500 won have to stop at the limit
    // instead of wrapping to a negative balance.
    Player().SetTotalCoins(INT64_MAX - 1);
    OpenIntro(100);
    SkipIntroAndMessage();
    Play(1, {5, kStone});
    AcceptResult();
    EXPECT_EQ(Coins(), INT64_MAX);
}

struct RoundInterruption {
    const char* name;
    std::vector<std::vector<int>> picks;  // By level.
    int framesAfterLastPick;
    // The whole score, with what the tokens and the treasure pay.
    int betsWon;
};

class InterruptedRoundTest : public PickRoundTest,
                             public testing::WithParamInterface<RoundInterruption> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterFromMachine());
        SkipIntroAndMessage();
        // Levels count from 1, the lists of picks from 0.
        for (size_t i = 0; i < GetParam().picks.size(); ++i) Play(i + 1, GetParam().picks[i]);
        game.Wait(GetParam().framesAfterLastPick);
    }

    // For picks of 3 and a token this is kStart - kBet + 5 * kBet.
    static int64_t Expected() { return kStart - kBet + kBet * GetParam().betsWon; }
};

TEST_P(InterruptedRoundTest, ARestartPaysTheScoreOnce) {
    game.Away(2 * 3600);
    ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
    // The score is paid without a result to answer, so no pop-up may wait in the lobby.
    EXPECT_FALSE(IsResultQueued());
    EXPECT_EQ(ServerCoins(), Expected());
    EXPECT_EQ(Coins(), Expected());
}

TEST_P(InterruptedRoundTest, QuittingPaysTheScoreOnce) {
    test::Quit(shell);
    EXPECT_EQ(server.Field("coins"), std::to_string(Expected()));
}

// A pick counts as soon as it is made: two frames after the 1 is tapped, it is already in the sum.
// The treasure's 15 likewise count 120 frames into a scene of 382. At the result the round has
// been paid, so that row shows that a restart or a quit does not pay it again.
const RoundInterruption kInterruptions[] = {
    {"WhileAGemDissolves", {{3, 1}}, 2, 3 + 1},
    {"WhileTheTokensCoinsFly", {{3, 0}}, 20, 3 + 2},
    {"OnTheNextLevel", {{3, 0}}, 120, 3 + 2},
    {"OnTheStone", {{3, 0}, {-1}}, 18, 3 + 2},
    {"AtTheTreasure", {{0}, {0}, {0}}, 120, 2 + 3 + 15},
    {"AtTheResult", {{3, 0}, {-1}}, 60, 3 + 2},
};

INSTANTIATE_TEST_SUITE_P(, InterruptedRoundTest, testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return info.param.name; });

struct OddContent {
    const char* name;
    std::vector<std::string> payouts;
    std::vector<std::vector<int>> picks;  // By level.
    int betsWon;
};

class PickContentTest : public PickRoundTest, public testing::WithParamInterface<OddContent> {};

TEST_P(PickContentTest, EndsTheRoundAndPaysItsScore) {
    const auto& [name, payouts, picks, betsWon] = GetParam();
    LogInWithPayouts(payouts);
    OpenIntro(100);
    game.Tap(kNowhere);
    // Without any rows there is no level to announce, so the round goes from the intro to its
    // result.
    if (!picks.empty()) CloseMessage();
    for (size_t i = 0; i < picks.size(); ++i) Play(i + 1, picks[i]);
    ExpectRoundPays(100 * betsWon);
}

// A token with no row after it ends the round and still pays its 2 bets, so "5,0" gives 700. A
// level without token or stone ends when its last gem is taken. Words are read as 0, which makes
// them tokens, and of the fourth row, the treasure's, the first number counts: 9 of "9,1".
const OddContent kOddContents[] = {
    {"NoRowAtAll", {}, {}, 0},
    {"NoRowForTheNextLevel", {"5,0"}, {{5, 0}}, 5 + 2},
    {"NoTreasureRow", {"0", "0", "0"}, {{0}, {0}, {0}}, 2 + 2 + 2},
    {"NothingButCoins", {"3,4"}, {{4, 3}}, 3 + 4},
    {"WordsForTokens", {"ruby", "onyx", "jade", "9,1"}, {{0}, {0}, {0}}, 2 + 2 + 2 + 9},
};

INSTANTIATE_TEST_SUITE_P(, PickContentTest, testing::ValuesIn(kOddContents),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace slots
