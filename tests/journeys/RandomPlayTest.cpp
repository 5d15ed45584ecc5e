/*
 * Lets a random player loose on the game while a referee compares the game's balance with a ledger
 * of its own. The first test puts the server and the network through spells of trouble and then
 * requires an audit after a new login. The others test the referee itself: it must accept a
 * balance at the numeric limit and must report each fault planted on purpose. The referee watches
 * after each frame and reports by throwing a Finding.
 */
#include <GLES2/gl2.h>

#include <deque>
#include <iostream>
#include <random>

#include "drive/random/Finding.h"
#include "drive/random/RandomPlayer.h"
#include "engine/system/Clock.h"
#include "engine/system/Guarded.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "screens/lobby/LobbyScreen.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace test {
namespace {

using drive::Ledger;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kPastTheRestartLimit = 2 * 3600;

class RandomPlayTest : public GameTest {
protected:
    RandomPlayTest() { server.StopRecording(); }

    // The player goes through a spell of one kind of trouble.
    void PlayThroughTrouble(drive::RandomPlayer& player) {
        const char* matches[] = {"", "User.", "addCoin", "setData", "getData", "/assets/"};
        const char* match = matches[dice() % std::size(matches)];
        // Three of the eight throws stop the server, cut the network or stall replies. The other
        // five go to a fault that strikes 1 to 30 times.
        switch (dice() % 8) {
            case 0: server.Stop(); break;
            case 1:
                shell.SetNetworkConnected(false);
                server.Break("", Fault::Refuse);
                break;
            case 2:
                server.Stall(match);
                game.WaitForRequests(false);
                break;
            default:
                // Draws from the values 0 up to Corrupt, which therefore has to stay the last one
                // in the enumeration.
                const auto fault = Fault(dice() % (static_cast<int>(Fault::Corrupt) + 1));
                server.Break(match, fault, /*times=*/1 + dice() % 30);
        }
        player.Play(dice() % 400);
        if (dice() % 4 == 0) {
            game.Away(kPastTheRestartLimit);
            player.Play(dice() % 200);
        }

        // Lifts every kind of trouble, whichever was chosen, so that no spell leaks into the next.
        // Stalled replies are let go newest first, which makes them arrive out of order.
        server.Start();
        server.Mend();
        server.ReleaseNewestFirst();
        shell.SetNetworkConnected(true);
        game.WaitForRequests(true);
    }

    // Takes the same seed as the random player, so a run can be repeated from that one number.
    std::mt19937 dice{static_cast<uint32_t>(soak::Seed())};
};

TEST_F(RandomPlayTest, AMisbehavingServerNeitherStopsPlayNorCostsACoin) {
    drive::RandomPlayer player(game, soak::Seed(), Ledger::Server::Misbehaving);
    for (int spell = 0; spell < 10 * soak::Length(); ++spell) {
        PlayThroughTrouble(player);
        player.Play(dice() % 600);
    }
    // What the device had to keep meanwhile must survive a new login.
    game.Away(kPastTheRestartLimit);
    // Read after the return to the game, so the loop below ends only with an audit made since
    // then.
    const int64_t audits = player.referee().ledger().audits();
    while (player.referee().ledger().audits() == audits) player.Play(1);
    std::cerr << player.Summary() << '\n';
}

// What a game with a leak would hold on to.
struct Leaks {
    std::deque<tolvane::TextureUse> textureUses;
    std::deque<engine::Object> objects;
};

// The plant is a plain function pointer, so its lambda cannot capture anything and gets the server
// and the leaks handed in. The finding is a part of the message expected.
struct PlantedFault {
    const char* name;
    void (*plant)(TestServer& server, Leaks& leaks);
    const char* finding;
};

const PlantedFault kPlantedFaults[] = {
    {"CoinFromNowhere", [](auto&, auto&) { slots::Player().AddCoins(1); },
     "the game's balance is 5001 and the ledger's 5000"},
    {"RewardThatTheServerDrops",
     [](TestServer& server, auto&) {
         // The server reports success without adding the coins, so it stays at 5000 while the
         // ledger counts the bonus of 3000.
         server.ReplyWith("addCoin", R"({"result": {"success": 1}})");
         engine::Clock::AdvanceSeconds(3600);
         slots::hourly_bonus::Collect();
     },
     "the server's balance is 5000 and the ledger's 8000"},
    {"MissingPicture", [](auto&, auto&) { tolvane::TextureUse("nowhere"); }, "nowhere"},
    {"BadGlCall", [](auto&, auto&) { glEnable(0); }, "GL reports error"},
    {"Exception",
     [](auto&, auto&) { engine::Guarded("a test", [] { throw std::runtime_error("planted"); }); },
     "Uncaught exception"},
    {"TextureUseKept", [](auto&, Leaks& leaks) { leaks.textureUses.emplace_back("common"); },
     "texture uses grow"},
    {"ObjectKept", [](auto&, Leaks& leaks) { leaks.objects.emplace_back(); }, "live objects grow"},
};

class Refereeing : public GameTest {
protected:
    Refereeing() { LogInWith(5000); }
    // The callback refers to a referee local to the test body, which is gone by now, so it must be
    // cleared before the base class takes the game down.
    ~Refereeing() override { game.AfterEachFrame(nullptr); }

    void VisitLobby() {
        Open(engine::MakeRef<slots::LobbyScreen>());
        game.Wait();
        while (tolvane::PopUpManager::GetInstance()->removePopUp()) game.Wait();
        game.Wait(5);
    }
};

class RefereeTest : public Refereeing, public testing::WithParamInterface<PlantedFault> {};

// The game holds a balance at the top of 64 bits; the ledger must not wrap past it.
TEST_F(Refereeing, AgreesWithABalanceHeldAtItsLimit) {
    VisitLobby();
    slots::Player().SetTotalCoins(INT64_MAX - 1000);
    // Made after the balance is set, so that the ledger starts from it and does not take the jump
    // for coins from nowhere.
    drive::Referee referee(Ledger::Server::Misbehaving);
    game.AfterEachFrame([&] { referee.Watch(); });
    game.Wait();

    engine::Clock::AdvanceSeconds(3600);
    slots::hourly_bonus::Collect();
    VisitLobby();
    // The bonus of 3000 would go 2000 past the limit, so the balance has to stop at it.
    EXPECT_EQ(slots::Player().GetTotalCoins(), INT64_MAX);
    EXPECT_EQ(referee.ledger().audits(), 2);
}

TEST_P(RefereeTest, Notices) {
    engine::SetLogSink(nullptr);  // Or the fixture would object as well.
    VisitLobby();
    Leaks leaks;
    drive::Referee referee(Ledger::Server::Sound);
    game.AfterEachFrame([&] { referee.Watch(); });
    game.Wait();

    const auto visitAgainAndAgain = [&] {
        // A leak shows only as growth over many visits, so the fault is planted anew before each.
        // The finding is thrown from within a frame of VisitLobby and ends the loop.
        for (int visit = 0; visit < 30; ++visit) {
            GetParam().plant(server, leaks);
            VisitLobby();
        }
    };
    EXPECT_THAT(visitAgainAndAgain, ThrowsMessage<drive::Finding>(HasSubstr(GetParam().finding)));
}

INSTANTIATE_TEST_SUITE_P(, RefereeTest, testing::ValuesIn(kPlantedFaults),
                         [](const auto& fault) { return fault.param.name; });

}  // namespace
}  // namespace test
