/*
 * Takes every machine of the fleet through a player's whole way to it: earning the level,
 * downloading the art, opening it and spinning each feature it has. A second test checks which
 * medals a machine's wins and features grant. Both tests get one machine as their parameter and
 * force the outcome of a spin by handing PlaySpin a fixed window. The fixture's helpers must run
 * in the order lobby, earn, download, open, since each starts on the screen where the one before
 * it ended.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "journeys/CasualPlayerTest.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/notices/SunsetPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/lobby/MachineIcon.h"
#include "support/Fleet.h"

namespace slots {
namespace {

using test::FleetMachine;
using test::Window;

// Entries 5 to 9, counted from zero, hold the win: 1, 1, 1, 1 and then a 4. The next window
// differs in that last entry alone, where a fifth 1 turns four in a row into five.
constexpr Window kFourInARowWindow{0, 3, 6, 0, 3, 1, 1, 1, 1, 4, 2, 5, 7, 6, 5};
constexpr Window kFiveInARowWindow{0, 3, 6, 0, 3, 1, 1, 1, 1, 1, 2, 5, 7, 6, 5};
constexpr Window kWildBigWinWindow{8, 3, 6, 0, 3, 8, 9, 8, 9, 8, 2, 5, 7, 4, 5};

const GameData& Content() { return *GameData::GetInstance(); }

class FleetTest : public test::CasualPlayerTest, public testing::WithParamInterface<FleetMachine> {
protected:
    static constexpr int64_t kPurse = 20'000;
    static constexpr engine::Point kMiddleIcon{240, 160};
    static constexpr engine::Point kNextIcon{370, 160};
    static constexpr int kCarouselFrames = 60;

    int UnlockLevel() const { return Content().GetMachineUnlockingLevel(machine.id); }

    // Expects a transition to the lobby to be under way. The pop-ups are answered in the order in
    // which they come up, and the carousel is left at rest on the first machine with its download
    // finished, as DownloadMachine and OpenMiddleMachine need it.
    void ArriveInLobby() {
        ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
        // A jump over several levels brings several achievements, and the machine shows only one.
        while (tolvane::PopUps().getCurrentPopUp() == kAchievementUnlockedPopUp) {
            Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
        }
        Answer(kSunsetPopUp, SunsetPopUp::kClose);
        // The first visit installs the packaged machine, which shows as a download meanwhile.
        const MachineIcon& packaged = *GameData::GetInstance()->GetMachineIconAtIndex(0);
        ASSERT_TRUE(game.Until([&] { return !packaged.IsDownloading(); }));
    }

    // Turns the carousel from the first machine to this one, and fetches it.
    void DownloadMachine() {
        // Content numbers the machines in carousel order, so one tap on the next icon goes with
        // one step of the index. The third machine has index 2 and takes two taps.
        int index = 0;
        for (; Content().GetMachineName(index) != machine.id; ++index) {
            game.Tap(kNextIcon);
            // Lets the carousel come to rest, so that the next tap finds an icon in its place.
            game.Wait(kCarouselFrames);
        }
        const MachineIcon& icon = *GameData::GetInstance()->GetMachineIconAtIndex(index);
        game.Tap(kMiddleIcon);
        // Without this check, a tap that started no download would pass the wait below at once.
        ASSERT_TRUE(icon.IsDownloadShown());
        ASSERT_TRUE(game.Until([&] { return !icon.IsDownloading(); }));
    }

    void OpenMiddleMachine() {
        game.Tap(kMiddleIcon);
        ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
    }

    // On the first machine, with the last spin that the level takes.
    void EarnMachine() {
        // Needs the first machine in the middle, and ends in the lobby with that machine in the
        // middle again.
        OpenMiddleMachine();
        // One point short of the limit, even a losing spin brings enough experience to cross it,
        // and its outcome adds no win to the purse.
        Player().SetXP(Content().GetLevelLimit(UnlockLevel()) - 1);
        PlaySpin(test::kLosingWindow);
        game.Tap(kHomeButton);
        ArriveInLobby();
        // The login offer comes up on this return to the lobby but not on the first arrival, which
        // is why it is answered here and not in ArriveInLobby.
        Answer(kFBLoginPopUp, FBLoginPopUp::kClose);
    }

    static std::vector<int> Medals() {
        std::vector<int> earned;
        // Medal numbers start at 1, so the count itself is the last valid number.
        for (int number = 1; number <= Content().GetAchievementCount(); ++number) {
            if (Player().IsAchieved("a_" + std::to_string(number))) earned.push_back(number);
        }
        return earned;
    }

    const FleetMachine& machine = GetParam();
};

// The fixture fails the test on any missing frame or sound.
TEST_P(FleetTest, IsUnlockedDownloadedAndPlayedThroughAllItsFeatures) {
    LogInWith(kPurse);
    Open(engine::MakeRef<LobbyScreen>());
    ASSERT_NO_FATAL_FAILURE(ArriveInLobby());
    // A machine that unlocks at level 1 is open from the start and needs neither earning nor
    // fetching, so its test goes straight on to opening it.
    if (UnlockLevel() > 1) {
        EXPECT_FALSE(Player().IsMachineUnlocked(machine.id));
        ASSERT_NO_FATAL_FAILURE(EarnMachine());
        // Checked before the download, to show that the files to come are not on the device
        // already.
        EXPECT_FALSE(std::filesystem::exists(InDocuments(machine.id) + "/machineData.json"));
        ASSERT_NO_FATAL_FAILURE(DownloadMachine());
    }
    Shot(std::string(machine.id) + "-in-the-lobby");
    ASSERT_NO_FATAL_FAILURE(OpenMiddleMachine());
    ASSERT_EQ(GameUtil::GetInstance()->GetMachineID(), machine.id);
    EXPECT_THAT(server.UnlockedMachines(), testing::Contains(machine.id));

    // Four spins, for the four spin sounds.
    for (const Window& window :
         {kWildBigWinWindow, machine.freeSpins ? test::kFreeSpinsWindow : test::kLosingWindow,
          machine.bonus ? test::kBonusWindow : test::kLosingWindow, test::kSmallWinWindow}) {
        ASSERT_NO_FATAL_FAILURE(PlaySpin(window));
    }
    Shot(machine.id);
    // Compares in both directions: a machine that has the feature must have counted it, and one
    // without it must have counted none.
    EXPECT_EQ(Player().GetTotalFreeSpins() > 0, machine.freeSpins);
    EXPECT_EQ(Player().GetBonusRounds() > 0, machine.bonus);
    EXPECT_EQ(ServerCoins(), Player().GetTotalCoins());

    game.Tap(kPayTableButton);
    EXPECT_TRUE(game.UntilScreen("PayTableScreen"));
}

// The numbers are those of the pictures that name this machine and that feat; 0 is none.
// Together they are a_1 to a_15.
TEST_P(FleetTest, GrantsTheMedalsThatBearItsName) {
    struct Numbers {
        int four, five, bonus, freeSpins;
    };
    const std::map<std::string, Numbers> medals{
        {"petsonboard", {10, 9, 7, 8}},   {"piratequeens", {15, 14, 12, 0}},
        {"buccaneershop", {5, 4, 0, 3}},  {"ghostarmada", {0, 2, 0, 1}},
        {"jewelsofaruba", {0, 11, 0, 6}}, {"dessertedisland", {0, 13, 0, 0}},
    };
    // A fleet machine without an entry makes at() throw, so adding a machine to the fleet calls
    // for a line in the table.
    const Numbers& numbers = medals.at(machine.id);
    LogInWith(kPurse);
    OpenMachine(machine.id);

    std::vector<int> expected;
    // The list of expected medals grows with each spin and is compared with all medals earned so
    // far, so one granted too early or in excess fails too. For buccaneershop the spins earn 5,
    // then 4, then 3, and the bonus with its 0 is skipped.
    for (const auto& [number, window] : {std::pair{numbers.four, kFourInARowWindow},
                                         {numbers.five, kFiveInARowWindow},
                                         {numbers.bonus, test::kBonusWindow},
                                         {numbers.freeSpins, test::kFreeSpinsWindow}}) {
        if (number == 0) continue;
        ASSERT_NO_FATAL_FAILURE(PlaySpin(window));
        expected.push_back(number);
        EXPECT_THAT(Medals(), testing::UnorderedElementsAreArray(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(, FleetTest, testing::ValuesIn(test::kFleet),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace slots
