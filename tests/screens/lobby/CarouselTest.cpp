/*
 * Checks the lobby's strip of machines: how drags and taps move it, which machines are locked, and
 * what a tap on a locked one shows. Most tests set up the catalogue or server first, then log in,
 * visit the lobby and close its pop-ups, since those would take the touches. Movement is judged by
 * the camera position after the strip has settled, where neighbouring machines lie 130 apart.
 */
#include <cstdlib>
#include <ctime>

#include "popups/unlock/MachinePopUp.h"
#include "screens/lobby/LobbyTest.h"

namespace {

using namespace slots;
using testing::ElementsAre;
using testing::IsEmpty;

class Carousel : public test::LobbyTest {
protected:
    // A negative distance drags to the left and brings up later machines, so the camera value
    // grows.
    float Swipe(float distance) {
        game.Drag(kCentreCard, kCentreCard + Offset{distance, 0}, /*frames=*/3);
        return Settle();
    }
    float TapAt(Point point) {
        game.Tap(point);
        return Settle();
    }
    // One character for each machine in catalogue order, x for locked, so a single comparison
    // covers them all.
    static std::string Locks() {
        std::string locks;
        for (int i = 0; i < GameData::GetInstance()->GetNumberOfMachines(); ++i) {
            locks += Icon(i).IsMachineLocked() ? 'x' : '-';
        }
        return locks;
    }
    // Keeps the first machines of the catalogue. It has to run before the login, as later edits
    // could miss the loading of the catalogue.
    void KeepMachines(int count) {
        EditCatalogue([=](Json::Value& machines) { machines.resize(count); });
    }
};

TEST_F(Carousel, SwipesAndTapsMoveItByMachinesAndStopAtTheEnds) {
    KeepMachines(2);
    LogInWith(kCoins);
    VisitAndClosePopUps();
    Shot("lobby");

    EXPECT_EQ(Swipe(60), 0);
    EXPECT_EQ(TapAt(kLeftCard), 0);
    // Four points already count as a swipe and move a whole machine; three are still a tap, as a
    // later test shows.
    EXPECT_EQ(Swipe(-4), 130);
    // A card shrinks with its distance from the centre: 130 away, it is drawn at about 0.73.
    EXPECT_FLOAT_EQ(Icon(0).GetZoom(), 1 - 130 / 480.0f);
    EXPECT_FLOAT_EQ(Icon(1).GetZoom(), 1);
    EXPECT_EQ(Swipe(-60), 130);
    EXPECT_EQ(TapAt(kRightCard), 130);
    EXPECT_EQ(TapAt(kLeftCard), 0);
    EXPECT_EQ(TapAt(kRightCard), 130);
    EXPECT_EQ(Swipe(4), 0);
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_EQ(game.ScreenName(), "LobbyScreen");
}

TEST_F(Carousel, ADragGoesAsManyMachinesToTheRightAsToTheLeft) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    // Each drag starts where the last one ended. Anything from 5 to 129 points moves one machine,
    // 200 moves two, so the second drag goes from 130 to 390.
    const std::pair<int, int> drags[] = {{-60, 130}, {-200, 390}, {-60, 520}, {60, 390},
                                         {5, 260},   {-129, 390}, {129, 260}, {200, 0}};
    for (const auto& [distance, camera] : drags) EXPECT_EQ(Swipe(distance), camera) << distance;
}

TEST_F(Carousel, ASwipeThatStartsPastAnEndStepsOneMachineFromThatEnd) {
    KeepMachines(2);
    LogInWith(kCoins);
    VisitAndClosePopUps();
    // Each second swipe starts while the strip is still easing back from past the end.
    game.Drag(kCentreCard, kCentreCard + Offset{100, 0}, /*frames=*/3);
    EXPECT_LT(Camera(), -50);
    // Counted from the end at 0 and not from the overshot position, one machine on is 130.
    EXPECT_EQ(Swipe(-40), 130);

    game.Drag(kCentreCard, kCentreCard + Offset{-100, 0}, /*frames=*/3);
    EXPECT_GT(Camera(), 180);
    // The same at the other end: one machine back from 130 is 0, although the camera stood beyond
    // 180.
    EXPECT_EQ(Swipe(40), 0);
}

TEST_F(Carousel, FollowsTheFingerFromFivePointsOn) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    game.Press(kCentreCard);
    Shot("lobby-pressed");
    // While the finger is down, a pull of 4 moves nothing, and from 5 on the camera follows point
    // for point.
    for (const auto& [pull, camera] : {std::pair{4, 0}, {5, 5}, {70, 70}}) {
        game.Move(kCentreCard + Offset{-1.0f * pull, 0});
        EXPECT_EQ(Settle(), camera);
    }
    Shot("lobby-dragged");
}

TEST_F(Carousel, ALockedMachineSaysWhatUnlocksIt) {
    LogInWith(kCoins);
    VisitAndClosePopUps();
    // Brings the locked second machine to the centre, where the next touch opens its pop-up
    // instead of moving the strip.
    TapAt(kRightCard);
    EXPECT_EQ(Swipe(3), 130);  // Short enough for a tap.
    ASSERT_THAT(Queued(), ElementsAre(kMachineUnlockPopUp));
    Shot("lobby-locked");

    // The green button does not get past the lock: the pop-up stays and no archive is requested.
    Answer(kMachineUnlockPopUp, MachinePopUp::kGreen);
    EXPECT_THAT(Queued(), ElementsAre(kMachineUnlockPopUp));
    Answer(kMachineUnlockPopUp, MachinePopUp::kClose);
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_THAT(server.Requests(".zip"), IsEmpty());
}

TEST_F(Carousel, LevelsRecordsAndOffersUnlockButNotAMachineForALaterVersion) {
    EditCatalogue([](Json::Value& machines) {
        // Copied by value, because clearing the array destroys the element it came from.
        const Json::Value model = machines[0];
        machines.clear();
        // For a later version, level reached, recorded, offered for a time, and locked.
        for (const char* name :
             {"piratequeens", "buccaneershop", "ghostarmada", "jewelsofaruba", "dessertedisland"}) {
            // append returns the element just added, so the name goes to the new copy and not to
            // the model.
            machines.append(model)["machineName"] = name;
        }
        machines[0]["androidVersion"] = "22";
    });
    server.Edit("content.json", R"({"unlockMachine": [
        {"machine": "piratequeens", "level": "1", "coins": "0", "unlockState": "0"},
        {"machine": "buccaneershop", "level": "1", "coins": "500", "unlockState": "0"},
        {"machine": "ghostarmada", "level": "2", "coins": "0", "unlockState": "0"},
        {"machine": "jewelsofaruba", "level": "2", "coins": "0", "unlockState": "1"},
        {"machine": "dessertedisland", "level": "2", "coins": "0", "unlockState": "0"}]})");
    LogInWith(kCoins);
    // Recorded by hand, since the player's level alone would leave this machine locked.
    Player().UnlockMachine("ghostarmada", 0);
    VisitAndClosePopUps();

    // The first machine has its level but stays shut because of its version; the last lacks its
    // level.
    EXPECT_EQ(Locks(), "x---x");
    // The version lock affects only the lobby: piratequeens is still recorded as unlocked. The
    // machine on offer opens without a record, so it can close again.
    EXPECT_THAT(server.UnlockedMachines(),
                testing::UnorderedElementsAre("piratequeens", "buccaneershop", "ghostarmada"));
    EXPECT_EQ(Player().GetTotalCoins(), kCoins);
    TapAt(kCentreCard);
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_EQ(game.ScreenName(), "LobbyScreen");
}

TEST_F(Carousel, PlayersFromBeforeTheLocksKeepTheirMachinesAndPassThemToNobodyElse) {
    constexpr int64_t kNoonOnFebruary2nd2014 = 1'391'342'400;
    constexpr int64_t kDay = 86'400;
    // Fixes the time zone, so that the calendar day of a joining date does not depend on where the
    // test runs.
    setenv("TZ", "UTC", /*overwrite=*/1);
    tzset();
    KeepMachines(2);
    LogInWith(kCoins);
    // Gives another user a copy of the current record with its own joining date in milliseconds.
    // The player is reset before the new ID is set, so that nothing held for the last user decides
    // the locks.
    const auto locksOfPlayerSince = [&](const std::string& user, int64_t seconds) {
        Json::Value record = server.Record();
        record["joiningDate"]["N"] = std::to_string(seconds * 1000);
        server.PlantRecord(record.toStyledString(), user);
        Player().ResetInstance();
        Player().SetUserID(user);
        Player().GetUserData();
        Player().GetUnlockedMachines();
        game.Wait(5);
        VisitAndClosePopUps();
        return Locks();
    };
    EXPECT_EQ(locksOfPlayerSince("1000000002", kNoonOnFebruary2nd2014), "--");
    // One day later is too late. This user also comes after an early one, so unlocks carried over
    // would show here.
    EXPECT_EQ(locksOfPlayerSince("1000000003", kNoonOnFebruary2nd2014 + kDay), "-x");
    // Forty days earlier is 24 December 2013: an earlier date whose month and day are both higher,
    // which fails if the year is not compared first.
    EXPECT_EQ(locksOfPlayerSince("1000000004", kNoonOnFebruary2nd2014 - 40 * kDay), "--");
}

TEST_F(Carousel, APlayerWithoutAJoiningDateIsNotAnEarlyOne) {
    server.Break("User.getData", test::Fault::RpcError);
    LogIn();
    // Makes sure that the broken request really left the date empty; otherwise the lock would
    // prove nothing.
    ASSERT_EQ(Player().GetJoiningDate(), "");
    VisitAndClosePopUps();
    EXPECT_TRUE(Icon(1).IsMachineLocked());
}

TEST_F(Carousel, AnEmptyCatalogueLeavesAQuietLobby) {
    KeepMachines(0);
    LogInWith(kCoins);
    VisitAndClosePopUps();
    for (const Point point : {kCentreCard, kLeftCard, kRightCard}) EXPECT_EQ(TapAt(point), 0);
    EXPECT_EQ(Swipe(-60), 0);
    EXPECT_EQ(Swipe(60), 0);
}

TEST_F(Carousel, AMissingPictureDoesNotShiftTheOthers) {
    server.Break("petsonboard_icon", test::Fault::NotFound);
    LogInWith(kCoins);
    VisitAndClosePopUps();
    Shot("lobby-placeholder");
    EXPECT_FALSE(Icon(0).MachineIconAvailable());
    EXPECT_TRUE(Icon(1).MachineIconAvailable());

    // The first tap centres the second machine, the second opens its pop-up.
    TapAt(kRightCard);
    TapAt(kCentreCard);
    // The pop-up's picture must still be that of the second machine after the graphics context is
    // lost, and not one shifted by the missing first.
    game.LoseContext();
    EXPECT_THAT(dynamic_cast<MachinePopUp&>(*queue.Queue().at(0)).iconPath(),
                testing::HasSubstr("piratequeens_icon"));
}

}  // namespace
