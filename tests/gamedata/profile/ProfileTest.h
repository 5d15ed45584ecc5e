/*
 * Sets up a player's profile against a test server under a fixed UTC clock, then lets tests log
 * in, spin, restart and compare balances. LogIn and Restart end in Settle, so a test can look at
 * the outcome right after them. The server member keeps its record while slots::UserData is reset,
 * and a restart reads that record back.
 */
#pragma once

#include "Notifications.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "support/Delivery.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace test {

// The profile between the real shell and the real server, with the game's content loaded.
class ProfileTest : public ShellTest {
protected:
    static constexpr const char* kUser = TestServer::kFirstPlayer;
    static constexpr int64_t kNow = 1'710'000'000;  // 9 March 2024.

    ProfileTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Clock::SetSeconds(kNow);
        LoadGameContent();
    }
    ~ProfileTest() override {
        server.Release();
        Settle();
    }

    void LogIn(const std::string& user = kUser) {
        slots::Player().SetUserID(user);
        slots::Player().GetUserData();
        Settle();
    }
    void LogInWith(int64_t coins, int xp = 0) {
        server.PlantPlayer(coins, xp);
        LogIn();
    }
    // As after quitting and starting again: only the device's store and the server remember.
    void Restart() {
        // Memory goes first, so that nothing unsaved can leak into the next login. Mend comes
        // after Settle, so that requests still under way meet the fault that the test planted.
        slots::UserData::ForceResetInstance();
        server.Start();
        server.Release();
        Settle();
        server.Mend();
        shell.SetNetworkConnected(true);
        LogIn();
    }

    static void Spin(int64_t gain, int xp = 1) {
        slots::UserData& player = slots::Player();
        player.IncrementTotalSpins(1);
        player.IncrementMaxWin(gain);
        player.SetXP(player.GetXP() + xp);
        // A negative gain is a loss: Spin(-200) takes 1000 coins to 800 and leaves the largest win
        // at 0. The totals must be set before SetSpinResult, which reports them.
        player.SetTotalCoins(player.GetTotalCoins() + gain);
        player.SetSpinResult();
    }

    static std::string Saved(const std::string& name) {
        return tolvane::Misc().GetString(std::string(kUser) + "_" + name, "nothing");
    }
    Json::Value LastParams(const std::string& match) const {
        const std::vector<ServerRequest> requests = server.Requests(match);
        return requests.empty() ? Json::Value() : requests.back().params;
    }
    void ExpectBalanceEverywhere(int64_t coins) const {
        EXPECT_EQ(slots::Player().GetTotalCoins(), coins);
        EXPECT_EQ(server.Field("coins"), std::to_string(coins));
        EXPECT_FALSE(slots::Player().HasPendingWrites());
    }

    TestServer server;
    Inbox ready{notification::kClientGetUserData};
};

}  // namespace test
