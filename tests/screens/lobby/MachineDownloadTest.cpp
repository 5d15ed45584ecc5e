/*
 * Taps through the lobby against a test server to check how a machine's archives are installed,
 * fetched, refused and fetched again. The fixture's helpers chain together: one logs in and turns
 * the carousel, another taps and waits, and the last ones check that the machine opens or that a
 * failure is reported. They share the server, the game loop and the popup queue. A fault set
 * without a count therefore stays until Mend, and queued popups are closed before the next tap.
 * Icon(1) is looked up by index, so it follows the catalogue when a machine is replaced.
 */
#include <filesystem>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "framework/screen/TVELoadingScreen.h"
#include "popups/notices/SunsetPopUp.h"
#include "screens/lobby/LobbyTest.h"
#include "server/GameServer.h"
#include "slotengine/download/MD5.h"
#include "slotengine/download/SlotEngineAssetManager.h"
#include "support/ZipBuilder.h"

namespace {

using namespace slots;
using AssetManager = veltrano::SlotEngineAssetManager;
using test::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using veltrano::DownloadStatus;

class MachineDownload : public test::LobbyTest {
protected:
    // Each machine's packaged archives are installed in turn at the first visit, and until they
    // all are a tap starts nothing.
    void WaitForFirstInstalls() {
        // Three conditions are needed. An icon whose turn has not come is not downloading either,
        // so the stored flag tells waiting from finished, and the idle status rules out a job
        // still under way.
        ASSERT_TRUE(game.Until([] {
            for (int i = 0; i < GameData::GetInstance()->GetNumberOfMachines(); ++i) {
                if (Icon(i).IsDownloading() ||
                    !tolvane::Misc().GetBoolean(
                        stored_key::kArchivesCopiedPrefix + Icon(i).GetName(), false))
                    return false;
            }
            return AssetManager::getCurrentStatus() == DownloadStatus::NoJob;
        }));
    }
    // The second machine is not in the package, and is unlocked at level 4.
    void GoToSecondMachine() {
        LogInWith(kCoins, XpOfLevel(4));
        VisitAndClosePopUps();
        TurnTo(kRightCard);
    }
    // Waits for the carousel to rest, because the taps that follow aim at the centre and must hit
    // the card that was turned to.
    void TurnTo(Point card) {
        game.Tap(card);
        Settle();
    }
    // Returns when the download has ended, whether it succeeded or failed, so the caller has to
    // check the outcome.
    void TapAndWaitForDownload() {
        game.Tap(kCentreCard);
        ASSERT_TRUE(game.Until([] { return !Icon(1).IsDownloading(); }));
    }
    // Leaves the download hanging on its sounds archive while frames go on. Waiting for requests
    // is switched off before the tap, since the server will hold one of them back.
    void StartStalledDownload() {
        game.WaitForRequests(false);
        server.Stall("piratequeens_sounds");
        game.Tap(kCentreCard);
        // The second condition ends the loop when the download fails before the sounds are
        // requested, as it may when the definition is broken.
        while (server.Requests("piratequeens_sounds").empty() && Icon(1).IsDownloading())
            game.Wait();
    }
    // Releases the server first. With the waiting switched on before that, a frame could wait for
    // an answer that is still held back.
    void EndStall() {
        server.Release();
        game.WaitForRequests(true);
    }
    void ExpectTapOpens(const std::string& machine) {
        game.Tap(kCentreCard);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
        game.Wait(2);
        EXPECT_FALSE(game.InTransition());  // As it would be for unusable files.
        EXPECT_EQ(GameUtil::GetInstance()->GetMachineID(), machine);
    }
    // Expects the notice to be the sole popup, then closes it so that the next tap reaches the
    // card.
    void ExpectFailureNotice() {
        EXPECT_THAT(Queued(), ElementsAre(kConnectionLostPopUp));
        EXPECT_FALSE(Icon(1).IsDownloadShown());
        ClosePopUps();
    }
    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value.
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
    WaitForFirstInstalls();
    ExpectTapOpens("petsonboard");
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());

    // The lobby has taken over from the machine as the one that answers popups.
    GoBackToLobby();
    Answer(kSunsetPopUp, SunsetPopUp::kClose);
    EXPECT_THAT(Queued(), ElementsAre(kFBLoginPopUp));
}

// The lobby's first frames copy the packaged machine's archives out of the package, one a frame,
// and then only start unpacking them. Until a later frame takes its files over, the machine shows
// as a download, a tap starts nothing, and the other machines' installs wait for it.
TEST_F(MachineDownload, ThePackagedMachineIsCopiedAnArchiveAFrameAndUnpackedOffTheLobbysFrames) {
    const auto archivesInDocuments = [] {
        const std::filesystem::path documents =
            tolvane::TVEFileSaverAdapter::GetFilePathInDocuments("");
        return std::ranges::count_if(
            std::filesystem::directory_iterator(documents),
            [](const auto& file) { return file.path().extension() == ".zip"; });
    };
    LogInWith(kCoins);
    tolvane::TransitionTo(engine::MakeRef<LobbyScreen>());
    ASSERT_TRUE(game.Until([] { return Icon(0).IsDownloading(); }));
    ASSERT_TRUE(game.Until([&] { return !game.InTransition(); }));
    // One archive may already have been copied during the transition, so the count starts from
    // what is there instead of from zero.
    auto copied = archivesInDocuments();
    EXPECT_LE(copied, 1);
    while (copied < 4) {
        EXPECT_TRUE(Icon(0).IsDownloadShown());
        EXPECT_EQ(AssetManager::getCurrentStatus(), DownloadStatus::NoJob);
        // Alternates between the first two machines: with 0 or 2 copied it is Icon(0), with 1 or 3
        // it is Icon(1). Neither call may start a job, which the idle status at the next pass
        // confirms.
        Icon(copied % 2).InitiateDownload();  // As a tap would.
        game.Wait();
        const auto now = archivesInDocuments();
        ASSERT_EQ(now, copied + 1);
        copied = now;
    }
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());
    EXPECT_TRUE(Icon(0).IsDownloadShown());
    // The frame that copies the fourth archive also starts the unpacking, so the job is already
    // running here with no further wait.
    EXPECT_EQ(AssetManager::getCurrentStatus(), DownloadStatus::Running);
    EXPECT_FALSE(AssetManager::sharedSlotEngineAssetManager()->getVersionData().Get<engine::Array>(
        "piratequeens"));

    ASSERT_TRUE(game.Until([] { return !Icon(0).IsDownloading(); }));
    EXPECT_FALSE(Icon(0).IsDownloadShown());
    EXPECT_EQ(AssetManager::getCurrentStatus(), DownloadStatus::NoJob);
    // Held by reference and read again after the other installs, so it has to show entries that
    // are added later.
    const engine::Dictionary& installed =
        AssetManager::sharedSlotEngineAssetManager()->getVersionData();
    EXPECT_TRUE(installed.Get<engine::Array>("petsonboard"));
    WaitForFirstInstalls();
    EXPECT_TRUE(installed.Get<engine::Array>("piratequeens"));
    ClosePopUps();
    ExpectTapOpens("petsonboard");
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());
}

TEST_F(MachineDownload, AnotherIsFetchedThroughACutAndOpensOnTheNextTap) {
    GoToSecondMachine();
    // The count of 1 spoils a single answer, so the repeated request for the same archive
    // succeeds.
    server.Break("piratequeens_symbols", Fault::CutShort, 1);
    TapAndWaitForDownload();
    Settle();
    Shot("lobby-ready");
    // A finished download still shows on the icon and does not open the machine by itself. The
    // mark goes once the machine has been opened.
    EXPECT_TRUE(Icon(1).IsDownloadShown());
    EXPECT_EQ(game.ScreenName(), "LobbyScreen");

    ExpectTapOpens("piratequeens");
    // Four archives and one repeat of the symbols that were cut short make five.
    EXPECT_EQ(server.Requests(".zip").size(), 5u);
    EXPECT_FALSE(Icon(1).IsDownloadShown());
}

TEST_F(MachineDownload, AFailureIsReportedAndALaterTapStartsOver) {
    GoToSecondMachine();
    // These faults have no count, so repeated requests meet them too and the download fails as a
    // whole. Mend clears one before the next is set.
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
    // The stalled archive arrives while the other machine is being played, so the download has to
    // finish without the lobby that started it.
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
    // Each fetch again waits longer than the one before.
    ASSERT_TRUE(
        game.Until([] { return AssetManager::getCurrentStatus() == DownloadStatus::Failed; }));

    // Looks at the front alone, since the lobby may queue popups of its own behind the notice.
    EXPECT_EQ(GoBackToLobby().front(), kConnectionLostPopUp);
    EXPECT_FALSE(Icon(1).IsDownloadShown());
    ClosePopUps();
    server.Mend();
    TurnTo(kRightCard);
    TapAndWaitForDownload();
    ExpectTapOpens("piratequeens");
}

// The parameter tells whether the retired machine's download can complete (true) or fails for want
// of its definition (false). Neither outcome may disturb the machine that takes its place.
class DownloadOfARetiredMachine : public MachineDownload,
                                  public testing::WithParamInterface<bool> {};

TEST_P(DownloadOfARetiredMachine, BlocksNoOther) {
    GoToSecondMachine();
    if (!GetParam()) server.Break("piratequeens_definition", Fault::NotFound);
    StartStalledDownload();
    // The last entry is removed and its name given to the second, so the list is one shorter and
    // Icon(1) becomes another machine while the old download still hangs.
    EditCatalogue([](Json::Value& machines) {
        Json::Value last;
        machines.removeIndex(machines.size() - 1, &last);
        machines[1]["machineName"] = last["machineName"];  // In the retired machine's place.
    });
    // Loads the edited catalogue. The loop below runs frames until the new name has reached the
    // icon.
    GameData::GetInstance()->GetMachineConfig();
    while (Icon(1).GetName() != "dessertedisland") game.Wait();
    Player().UnlockMachine("dessertedisland", 0);
    VisitAndClosePopUps();
    EndStall();
    game.Wait(20);
    // No notice may appear in either case, because the machine that the download belonged to is no
    // longer in the lobby.
    EXPECT_THAT(Queued(), IsEmpty());

    server.Mend();
    TurnTo(kRightCard);
    TapAndWaitForDownload();
    ExpectTapOpens("dessertedisland");
}

INSTANTIATE_TEST_SUITE_P(WhetherOrNotItCompletes, DownloadOfARetiredMachine, testing::Bool());

// The server's skin of the second machine, its picture replaced by the header of one that is
// 60,000 pixels wide, as an archive that matches its checksum.
class RefusedSkin : public MachineDownload {
protected:
    void SetUp() override {
        const std::string built =
            std::string(desktop::GameServer::BuiltContentFolder()) + "/assets/";
        ASSERT_TRUE(tolvane::TVEFileSaverAdapter::ExtractFilesIn(built + "piratequeens_skin.zip",
                                                                 dataFolder / "skin"));
        std::vector<test::ZipEntry> entries;
        for (const char* file : {"SkinDefinition.json", "piratequeens-hd.json"})
            entries.push_back({file, test::ReadFile(dataFolder / (std::string("skin/") + file))});
        // The explicit length is needed because the header contains zero bytes, and a string built
        // from the bare literal would end at the first of them.
        entries.push_back({"piratequeens-hd.png",
                           std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\0\x01", 24)});
        test::WriteZip(dataFolder / "vast.zip", entries);
        server.PutAsset("vast_skin.zip", test::ReadFile(dataFolder / "vast.zip"));
        // The catalogue is edited before the login in GoToSecondMachine. The checksum is taken
        // from the very file that is served, so the archive passes that check and the refusal has
        // to come from the picture.
        EditCatalogue([&](Json::Value& machines) {
            machines[1]["machineSkinURL"] = "vast_skin.zip";
            machines[1]["machineSkinChecksum"] = MD5::digestFile(dataFolder / "vast.zip");
        });
        GoToSecondMachine();
        TapAndWaitForDownload();
    }
};

TEST_F(RefusedSkin, IsAFailedDownloadAndIsFetchedAgain) {
    game.Tap(kCentreCard);
    ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
    game.Wait(30);
    Shot("lobby-skin-refused");
    EXPECT_EQ(Queued().front(), kConnectionLostPopUp);
    EXPECT_FALSE(std::filesystem::exists(InDocuments("piratequeens")));
    ClosePopUps();

    // Requests add up over the whole test, so the new ones are counted as a difference: with the
    // folder gone, the four archives are fetched again and not just the skin.
    const size_t fetched = server.Requests(".zip").size();
    TurnTo(kRightCard);
    TapAndWaitForDownload();
    EXPECT_EQ(server.Requests(".zip").size(), fetched + 4);
    EXPECT_TRUE(Icon(1).IsDownloadShown());
}

// Its files are gone from the frame that refuses it: nothing of it is shown or read again, not
// even when the GL context is lost on the way back.
TEST_F(RefusedSkin, IsNeitherShownNorReadAgain) {
    bool shown = false;
    // Latches, so even one frame that shows the machine outside a transition fails the test,
    // although the lobby is back by the time it is checked.
    game.AfterEachFrame(
        [&] { shown = shown || (game.ScreenName() == "GamePlayScreen" && !game.InTransition()); });
    game.Tap(kCentreCard);
    ASSERT_TRUE(game.Until([&] { return game.ScreenName() == "GamePlayScreen"; }));
    game.LoseContext();
    ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
    EXPECT_FALSE(shown);
    EXPECT_EQ(Queued().front(), kConnectionLostPopUp);
    EXPECT_FALSE(std::filesystem::exists(InDocuments("piratequeens")));
}

TEST_F(MachineDownload, ANameThatLeavesTheDocumentsFolderIsRefused) {
    EditCatalogue([](Json::Value& machines) {
        // Appends a renamed copy of the first machine and leaves the original as it was. The copy
        // is dropped, so the count below stays at 6.
        machines.append(machines[0])["machineName"] = "../escaped";  // Not one of the game's.
        // The second machine stays in the list with a bad skin name. Its tap fails at once, before
        // any archive is requested.
        machines[1]["machineSkinName"] = "../escaped.zip";
    });
    GoToSecondMachine();
    EXPECT_EQ(GameData::GetInstance()->GetNumberOfMachines(), 6);
    game.Tap(kCentreCard);
    ExpectFailureNotice();
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(InDocuments("../escaped")));
    EXPECT_FALSE(std::filesystem::exists(InDocuments("../escaped.zip")));
}

}  // namespace
