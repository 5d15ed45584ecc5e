/*
 * This fixture prepares a login, a machine and a set of amounts from which tests can work out
 * exact balances. Start runs the whole sequence: log in, open the machine, then set the plain
 * pays. A test that builds its own machine calls LogInPlainly and does the remaining steps itself.
 */
#pragma once

#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "support/MachineTest.h"

namespace test {

// A machine whose every coin can be foreseen: plain pays, 20 lines at 10 coins, and a player who
// has all the achievements already.
class PlainMachineTest : public MachineTest {
protected:
    static constexpr int64_t kStart = 20'000;
    static constexpr int64_t kBet = 200;
    // One winning line at 10 coins, before any multiplier.
    static constexpr int64_t kSmallWin = 10 * kSmallPay;
    static constexpr int64_t kBigWin = 10 * kBigPay;
    static constexpr int kFreeSpins = 2;
    // Coins credited on top of the free spins themselves: 10 * 2 = 20. kFreeSpins must match the
    // "freespinCount" that LogInPlainly writes into the content.
    static constexpr int64_t kFreeSpinsAward = 10 * kFreeSpins;
    // By the game content.
    static constexpr int kSecondLevelXp = 300;
    static constexpr int64_t kSecondLevelReward = 1000;

    void LogInPlainly(int64_t coins = kStart, int xp = 0) {
        server.Edit("content.json", R"({"freespinCount": [
            {"symbolCount": "3", "freespinCount": "2", "multiplier": "2"}]})");
        LogInWith(coins, xp);
        // Each achievement is also taken from what is owed, so that none is left to be handed out
        // later and upset a balance.
        for (int i = 1; i <= 22; ++i) {
            slots::Player().SetAchievement("a_" + std::to_string(i));
            slots::Player().Owed().TakeAchievement("a_" + std::to_string(i));
        }
        ServerCoins();
        slots::Player().SetAchievementObtained(false);
    }

    void Start(int64_t coins = kStart, int xp = 0, const std::string& id = "petsonboard") {
        LogInPlainly(coins, xp);
        OpenMachine(id);
        UsePlainPays();
    }

    static int64_t Coins() { return slots::Player().GetTotalCoins(); }

    void ExpectBalanceEverywhere(int64_t coins) {
        EXPECT_EQ(ServerCoins(), coins);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Machine().coinBalance(), coins);
    }
};

}  // namespace test
