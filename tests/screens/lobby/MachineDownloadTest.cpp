#include <filesystem>

#include "popups/notices/SunsetPopUp.h"
#include "screens/lobby/LobbyTest.h"

namespace {

using namespace slots;
using test::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class MachineDownload : public test::LobbyTest {
protected:
    // The second machine is not in the package, and is unlocked at level 4.
    void GoToSecondMachine() {
        LogInWith(kCoins, XpOfLevel(4));
        VisitAndClosePopUps();
        TurnTo(kRightCard);
    }
    void TurnTo(Point card) {
        game.Tap(card);
        Settle();
    }
    void TapAndWaitForDownload() {
        game.Tap(kCentreCard);
        ASSERT_TRUE(game.Until([] { return !Icon(1).IsDownloading(); }));
    }
    void StartStalledDownload() {
        game.WaitForRequests(false);
        server.Stall("piratequeens_sounds");
        game.Tap(kCentreCard);
        while (server.Requests("piratequeens_sounds").empty() && Icon(1).IsDownloading())
            game.Wait();
    }
    void EndStall() {
        server.Release();
        game.WaitForRequests(true);
    }
    void ExpectTapOpens(const std::string& machine) {
        game.Tap(kCentreCard);
        ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
        game.Wait(2);
        EXPECT_FALSE(game.InTransition());  // As it would be for unusable files.
        EXPECT_EQ(GameUtil::GetInstance()->GetMachineID(), machine);
    }
    void ExpectFailureNotice() {
        EXPECT_THAT(Queued(), ElementsAre(kConnectionLostPopUp));
        EXPECT_FALSE(Icon(1).IsDownloadShown());
        ClosePopUps();
    }
    PopUps GoBackToLobby() {
        game.Back();
        EXPECT_TRUE(game.UntilScreen("LobbyScreen"));
        game.Wait();
        return Queued();
    }
};

TEST_F(MachineDownload, TheFirstMachineComesFromThePackageAndOpensOnTheFirstTap) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    ExpectTapOpens("petsonboard");
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());

    // The lobby has taken over from the machine as the one that answers popups.
    GoBackToLobby();
    Answer(kSunsetPopUp, SunsetPopUp::kClose);
    EXPECT_THAT(Queued(), ElementsAre(kFBLoginPopUp));
}

TEST_F(MachineDownload, AnotherIsFetchedThroughACutAndOpensOnTheNextTap) {
    GoToSecondMachine();
    server.Break("piratequeens_symbols", Fault::CutShort, 1);
    TapAndWaitForDownload();
    Settle();
    Shot("lobby-ready");
    EXPECT_TRUE(Icon(1).IsDownloadShown());
    EXPECT_EQ(game.ScreenName(), "LobbyScreen");

    ExpectTapOpens("piratequeens");
    EXPECT_EQ(server.Requests(".zip").size(), 5u);
    EXPECT_FALSE(Icon(1).IsDownloadShown());
}

TEST_F(MachineDownload, AFailureIsReportedAndALaterTapStartsOver) {
    GoToSecondMachine();
    for (const Fault fault : {Fault::NotFound, Fault::Corrupt}) {
        server.Break("piratequeens_symbols", fault);
        TapAndWaitForDownload();
        ExpectFailureNotice();
        server.Mend();
    }
    server.Stop();
    shell.SetNetworkConnected(false);
    TapAndWaitForDownload();
    ExpectFailureNotice();

    server.Start();
    shell.SetNetworkConnected(true);
    TapAndWaitForDownload();
    ExpectTapOpens("piratequeens");
}

TEST_F(MachineDownload, ItGoesOnBehindAnotherMachineAndTheNextLobbyTakesItUp) {
    GoToSecondMachine();
    StartStalledDownload();
    Settle();
    Shot("lobby-downloading");
    TurnTo(kLeftCard);
    ExpectTapOpens("petsonboard");
    EndStall();
    game.Wait(10);

    GoBackToLobby();
    ClosePopUps();
    EXPECT_TRUE(Icon(1).IsDownloadShown());
    TurnTo(kRightCard);
    ExpectTapOpens("piratequeens");
}

TEST_F(MachineDownload, OneThatFailsBehindAnotherMachineIsNotCalledReadyAndBlocksNothing) {
    GoToSecondMachine();
    server.Break("piratequeens_definition", Fault::NotFound);
    StartStalledDownload();
    TurnTo(kLeftCard);
    ExpectTapOpens("petsonboard");
    EndStall();
    game.Wait(20);

    EXPECT_EQ(GoBackToLobby().front(), kConnectionLostPopUp);
    EXPECT_FALSE(Icon(1).IsDownloadShown());
    ClosePopUps();
    server.Mend();
    TurnTo(kRightCard);
    TapAndWaitForDownload();
    ExpectTapOpens("piratequeens");
}

class DownloadOfARetiredMachine : public MachineDownload,
                                  public testing::WithParamInterface<bool> {};

TEST_P(DownloadOfARetiredMachine, BlocksNoOther) {
    GoToSecondMachine();
    if (!GetParam()) server.Break("piratequeens_definition", Fault::NotFound);
    StartStalledDownload();
    EditCatalogue([](Json::Value& machines) { machines[1]["machineName"] = "successor"; });
    GameData::GetInstance()->GetMachineConfig();
    while (Icon(1).GetName() != "successor") game.Wait();
    VisitAndClosePopUps();
    EndStall();
    game.Wait(20);
    EXPECT_THAT(Queued(), IsEmpty());

    server.Mend();
    TurnTo(kRightCard);
    TapAndWaitForDownload();
    ExpectTapOpens("successor");
}

INSTANTIATE_TEST_SUITE_P(WhetherOrNotItCompletes, DownloadOfARetiredMachine, testing::Bool());

TEST_F(MachineDownload, ANameThatLeavesTheDocumentsFolderIsRefused) {
    EditCatalogue([](Json::Value& machines) {
        machines[0]["machineName"] = "../escaped";
        machines[1]["machineSkinName"] = "../escaped.zip";
    });
    GoToSecondMachine();
    for (int machine = 0; machine < 2; ++machine) {
        game.Tap(kCentreCard);
        ExpectFailureNotice();
        TurnTo(kLeftCard);
    }
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(InDocuments("../escaped")));
}

}  // namespace
