/*
 * Opens the pick game's chapter map at a stored chapter and level, and checks which touches start
 * the level and how a finished round leads back to the machine. OpenMap stores the progress before
 * it pushes the map. LoseSecondLevelOf plays on from there to the stone, after which the result is
 * to be answered.
 */
#include "bridge/VTFacebookAdapter.h"
#include "minigames/pick/MinigameMessageScreen.h"
#include "minigames/pick/Minigame_World1.h"
#include "minigames/pick/PickGameTest.h"
#include "popups/login/FBLoginPopUp.h"

namespace slots {
namespace {

using desktop::DrivenGame;
using tolvane::Misc;

class ChapterMapTest : public test::PickGameTest {
protected:
    void OpenMap(int chapter, int level) {
        Misc().SaveInteger("MiniGameChapter", chapter);
        Misc().SaveInteger("MiniGameLevel", level);
        Misc().SaveInteger("MiniGameScore", 0);
        tolvane::PushScreen(engine::MakeRef<Minigame_World1>(100));
        game.Wait(30);
    }

    void LoseSecondLevelOf(int chapter) {
        OpenMap(chapter, 2);
        Shot("pick-map-" + std::to_string(chapter));
        game.Tap(Top<Minigame_World1>().Destination() + Offset{0, 40});
        // The 4 is worth 400 at the map's bet of 100, and the stone ends the round.
        Play(2, {4, kStone});
    }
};

TEST_F(ChapterMapTest, OnlyATapOnThePirateOpensHisLevel) {
    LogInWith(kStart);
    OpenMap(1, 1);
    EXPECT_THAT(Top<MinigameMessageScreen>().text(), testing::StartsWith("Explore the sparkling"));
    Shot("pick-map-message");
    CloseMessage();
    Shot("pick-map-1");

    const Point feet = Top<Minigame_World1>().Destination();
    // Taken as a box 100 points wide and high that stands on his feet, each miss lies two points
    // outside one edge, and the tap after them two points inside the upper right corner.
    for (const Offset miss : {Offset{-52, 50}, {52, 50}, {0, -2}, {0, 102}}) game.Tap(feet + miss);
    EXPECT_EQ(DrivenGame::ScreenName(), "Minigame_World1");
    game.Tap(feet + Offset{48, 98});
    CloseMessage();
    AwaitLevel(1);
}

TEST_F(ChapterMapTest, ItLeavesAfterTheResultHoweverThatIsAnswered) {
    Start();
    // Kept so as to check that the pop-ups of a round give the machine its place back.
    tolvane::PopUpDelegator* machine = tolvane::PopUpManager::GetInstance()->getDelegator();
    const auto expectBackAtTheMachine = [&] {
        game.Wait(2);
        EXPECT_EQ(DrivenGame::ScreenName(), "GamePlayScreen");
        EXPECT_EQ(tolvane::PopUpManager::GetInstance()->count(), 0);
        EXPECT_EQ(tolvane::PopUpManager::GetInstance()->getDelegator(), machine);
    };

    LoseSecondLevelOf(2);
    AcceptResult();
    expectBackAtTheMachine();

    LoseSecondLevelOf(3);
    Answer(kSwashbucklingResultPopUp, SwashbucklingResultPopUp::kShare);
    // Without a login, sharing asks for one; turning that down must not leave the player stuck on
    // the map.
    Answer(kFBLoginPopUp, FBLoginPopUp::kClose);
    expectBackAtTheMachine();

    EXPECT_THAT(Reported("social"), testing::IsEmpty());

    WriteSocialProfile();
    veltrano::VTFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
    DeliverShellAnswers();
    GameUtil::GetInstance()->SetFBLogin(true);
    LoseSecondLevelOf(4);
    Answer(kSwashbucklingResultPopUp, SwashbucklingResultPopUp::kShare);
    expectBackAtTheMachine();
    ExpectBalanceEverywhere(kStart + 3 * 400);
    DeliverShellAnswers();
    EXPECT_THAT(
        Reported("social"),
        testing::Contains(testing::StartsWith("feed story | name=Treasure ahoy!")).Times(1));
}

}  // namespace
}  // namespace slots
