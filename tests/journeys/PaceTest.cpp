/*
 * Checks that the game's numbers let a player get on at a fair pace. The first two tests drive the
 * real game spin by spin. The last one leaves the screen out and adds up coins and experience in
 * Career, which takes its wins from the odds simulation and its bonuses, levels and rewards from
 * the game's own content.
 */
#include <gmock/gmock.h>

#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "journeys/CasualPlayerTest.h"
#include "odds/BuiltGame.h"
#include "odds/Simulation.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "support/Fleet.h"

namespace slots {
namespace {

GameData& Content() { return *GameData::GetInstance(); }

class PaceTest : public test::CasualPlayerTest {
protected:
    // The count runs on from one call to the next, so a limit applies to the whole test: a limit
    // of 150 after one of 20 includes the spins already made.
    void SpinUntil(const std::function<bool()>& reached, int mostSpins) {
        for (; !reached(); ++spins) {
            ASSERT_LT(spins, mostSpins) << game.State();
            ASSERT_NO_FATAL_FAILURE(PlaySpin());
        }
    }

    int spins = 0;
};

TEST_F(PaceTest, ANewPlayerSoonGainsALevelAndTheSecondMachine) {
    LogIn();
    OpenMachine();
    ASSERT_EQ(Player().GetTotalCoins(), Content().GetWelcomeBonusAmount());
    EXPECT_GE(Player().GetTotalCoins(), 50 * Machine().betData().GetTotalBet());

    ASSERT_NO_FATAL_FAILURE(SpinUntil([] { return Player().GetLevel() == 2; }, 20));
    ASSERT_NO_FATAL_FAILURE(
        SpinUntil([] { return Player().IsMachineUnlocked("piratequeens"); }, 150));
}

TEST_F(PaceTest, EveryTenthLevelAndAMillionCoinsEarnTheirMedals) {
    // Lacks 1000 coins to a million. The spins below all lose, so the rewards on the way up must
    // bring the rest for a_22.
    LogInWith(999'000);
    OpenMachine();
    for (int tens = 1; tens <= 5; ++tens) {
        // Level 10 goes with a_17 and level 50 with a_21.
        const std::string medal = "a_" + std::to_string(16 + tens);
        EXPECT_FALSE(Player().IsAchieved(medal));
        Player().SetXP(Content().GetLevelLimit(10 * tens) - 1);
        ASSERT_NO_FATAL_FAILURE(PlaySpin(test::kLosingWindow));
        EXPECT_TRUE(Player().IsAchieved(medal)) << medal;
    }
    EXPECT_TRUE(Player().IsAchieved("a_22"));
}

// A whole career is too long to drive, so it is played without a screen: in sittings on the newest
// machine, each begun with the hourly bonus and played on the bet that the machine then offers.
class Career {
public:
    static constexpr int kSpinsPerSitting = 100;

    // Returns how many sittings that took.
    int PlayUntilLevel(int level) {
        int sittings = 0;
        // Ends because a sitting without a single spin still adds the hourly bonus, until the
        // purse affords a bet again.
        for (; Level() < level; ++sittings) Sit();
        return sittings;
    }

private:
    int Level() const { return Content().GetPlayerLevel(xp_); }

    std::string NewestMachine() const {
        std::string newest;
        for (const test::FleetMachine& machine : test::kFleet) {
            // The last match wins, so the fleet has to be listed in order of unlocking level.
            if (Content().GetMachineUnlockingLevel(machine.id) <= Level()) newest = machine.id;
        }
        return newest;
    }

    void Sit() {
        const int levelBefore = Level();
        coins_ += Content().GetHourlyBonusAmount();
        // The profile must hold the new balance before the default bet is asked for, as the bet is
        // to suit the purse.
        Player().SetTotalCoins(coins_);
        PlaySpins(NewestMachine(), Content().defaultBetAmount());
        // Pays for each level crossed: from 3 to 5 it adds the rewards of levels 4 and 5.
        for (int level = levelBefore + 1; level <= Level(); ++level) {
            coins_ += Content().GetRewardCoins(level);
        }
    }

    void PlaySpins(const std::string& machine, int betPerLine) {
        odds::Simulation simulation(machine, odds::ReadBuiltMachine(machine).value());
        const odds::Simulation::Tally& tally = simulation.tally();
        const int bet = betPerLine * odds::Simulation::kLines;
        const int64_t brought = coins_;
        while (tally.paidSpins < kSpinsPerSitting && coins_ >= bet) {
            simulation.PlayPaidSpin();
            // TotalReturn covers the whole sitting, so the balance is worked out anew from the
            // coins brought along. A return of 0.9 after 10 spins at 100 leaves 100 coins less.
            coins_ = brought + (tally.TotalReturn() - 1) * tally.paidSpins * bet;
        }
        // Free spins cost nothing but bring experience: 100 paid and 5 free spins at 50 give 525.
        xp_ += (tally.paidSpins + tally.freeSpins) * bet / 10;
    }

    int64_t coins_ = Content().GetWelcomeBonusAmount();
    int xp_ = 0;
};

TEST_F(PaceTest, TheLastMachineIsWithinReachOfAnOrdinaryPlayer) {
    LogIn();
    // A fixed seed makes the careers the same on every run.
    veltrano::SlotMachineUtils::GetInstance()->generator().RandomInit(1);
    const int level = Content().GetMachineUnlockingLevel("dessertedisland");
    std::vector<int> sittings(11);
    for (int& count : sittings) count = Career().PlayUntilLevel(level);
    std::ranges::sort(sittings);
    // The middle one of eleven sorted careers, so a few unlucky ones do not decide the result.
    EXPECT_LE(sittings[sittings.size() / 2], 50);
}

}  // namespace
}  // namespace slots
