// The real `virod-drive`, started and ended as a person or a crash would.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <thread>

#include "framework/services/ZipArchive.h"
#include "gamedata/channel/JsonText.h"
#include "server/GameServer.h"
#include "server/PlayerStore.h"
#include "support/Process.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;

// Long enough for any start to have reached the lobby.
constexpr char kLogIn[] = "until screen LoadingScreen\nwait 600\n";

std::vector<std::string> Driver(const TemporaryFolder& data, int seed,
                                const std::string& option = "--one-pixel") {
    return {Process::Built("virod-drive"), "--data", data.path(), "--seed",
            std::to_string(seed),          option};
}

std::vector<Json::Value> ReadStates(Process& driver) {
    std::vector<Json::Value> states;
    while (const auto state = slots::ParseJson(driver.ReadLine())) states.push_back(*state);
    return states;
}

// Runs the script to its end, and returns the states that it printed.
std::vector<Json::Value> Drive(const std::vector<std::string>& command, const std::string& script) {
    Process driver(command);
    driver.Write(script);
    EXPECT_EQ(driver.Finish(), 0);
    return ReadStates(driver);
}

TEST(DriveTest, OneSeedAndOneScriptGiveOneGame) {
    const auto play = [](int seed) {
        const TemporaryFolder data;
        const std::string script = "random " + std::to_string(3000 * soak::Length()) +
                                   "\nstate\nshot " + data / "end.png" + "\n";
        const auto states = Drive(Driver(data, seed, "--size=48x32"), script);
        return std::tuple(states, ReadFile(data / "documents/GAME_LOG"),
                          std::hash<std::string>()(ReadFile(data / "end.png")));
    };
    const auto first = play(soak::Seed());
    EXPECT_GT(std::get<0>(first).at(0)["xp"].asInt(), 0);
    EXPECT_EQ(play(soak::Seed()), first);
}

TEST(DriveTest, AScriptEndsAtItsFirstErrorAndNamesTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "line 2 (jump): no such command"}, {"tap 10", "expected Y"},
        {"random -1", "FRAMES cannot be negative"}, {"back now", "too many words"},
        {"until popup 20", "it never came"},
    };
    for (const auto& [line, complaint] : cases) {
        const TemporaryFolder data;
        std::vector<std::string> command = Driver(data, 0);
        command.insert(command.begin(),
                       {"bash", "-o", "pipefail", "-c", R"("$@" 2>&1 | tail -n 1)", "-"});
        Process driver(command);
        driver.Write("# A comment\n" + std::string(line) + "\nstate\n");
        EXPECT_EQ(driver.Finish(), 1) << line;
        EXPECT_THAT(driver.ReadLine(), HasSubstr(complaint));
    }
}

// With no window to show them, frames must still reach the renderer: it would otherwise keep the
// drawing of every one, and an idle game grew by a gigabyte in a few thousand frames.
TEST(DriveTest, AnIdleGameKeepsItsMemoryWhileItDraws) {
    const TemporaryFolder data;
    Drive(Driver(data, 1, "--size=480x320"), std::string(kLogIn) + "wait 1200\n");

#ifdef __SANITIZE_ADDRESS__
    constexpr long kSanitizerKilobytes = 500 << 10;  // Its shadow memory and its quarantine.
#else
    constexpr long kSanitizerKilobytes = 0;
#endif
    // The game needs about half of it; before, it passed a gigabyte.
    constexpr long kMostKilobytes = (400 << 10) + kSanitizerKilobytes;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    EXPECT_LT(children.ru_maxrss, kMostKilobytes);
}

TEST(DriveTest, ANewGuestSpinsQuitsAndFindsEverythingAsItWas) {
    const std::string openMachine = "until popup -1\ntap 240 160\nuntil screen GamePlayScreen\n";
    const std::string raiseBet = "tap 140 24\nuntil popup 23\ntap 184 68\ntap 470 160\n";
    const std::string spin = "until popup -1\ntap 426 24\nwait 400\nstate\n";
    const std::string back = "back\nwait 5\n";
    const std::string closeGreetings = back + back + back + back;
    const TestServer server;
    const TemporaryFolder data;
    std::vector<std::string> command = Driver(data, 0);
    command.insert(command.end(), {"--server", server.url()});

    const auto first = Drive(command, kLogIn + closeGreetings + openMachine + raiseBet + spin);
    const size_t downloads = server.Requests("/assets/").size();
    const auto second = Drive(command, kLogIn + ("state\n" + back) + back + openMachine + spin);

    // A spin brings a point for every ten coins bet: 20 lines at 20 coins, where 10 are usual.
    EXPECT_EQ(first.at(0)["xp"], 40);
    for (const char* member : {"user", "coins", "xp", "level"}) {
        EXPECT_EQ(second.at(0)[member], first.at(0)[member]) << member;
    }
    EXPECT_EQ(second.at(1)["xp"], 80);
    EXPECT_GT(downloads, 0u);
    EXPECT_EQ(server.Requests("/assets/").size(), downloads);
}

class KillTest : public testing::Test {
protected:
    KillTest() {
        const fs::path served = desktop::GameServer::BuiltContentFolder() + "/assets";
        for (const fs::path& file : fs::directory_iterator(served)) {
            const std::string name = file.filename();
            if (file.extension() == ".png") {
                WriteFile(originals.path() / "icons" / name, ReadFile(file));
            } else {
                tolvane::ZipArchive archive;
                EXPECT_TRUE(archive.UnzipOpenFile(file));
                EXPECT_TRUE(archive.UnzipFileTo(originals / name.substr(0, name.find('_')), true));
            }
        }
    }

    // Returns the experience that the game had by the last time that it went to the background,
    // when it saves whatever the server has not acknowledged.
    int PlayUntilKilled(int seed, int rounds) {
        Process driver(Driver(data, seed));
        for (int round = 0; round < rounds + 20; ++round) {
            driver.Write("random 700\nstate\naway 0\nstate\n");
        }
        int saved = 0;
        for (int round = 0; round < rounds; ++round) {
            const Json::Value state = slots::ParseJson(driver.ReadLine()).value();
            saved = std::max(saved, state["xp"].asInt());
            driver.ReadLine();
        }
        // Not a wait for anything: every moment must be a safe one.
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 1'000'000));
        driver.Signal(SIGKILL);
        EXPECT_NE(driver.Finish(), 1) << "the random player found a fault";
        return saved;
    }

    // Drafts are not among the originals, and the game never reads them.
    void ExpectWholeFiles() {
        if (!fs::exists(data / "documents")) return;
        for (const auto& file : fs::recursive_directory_iterator(data / "documents")) {
            const fs::path original =
                originals / file.path().lexically_relative(data / "documents");
            if (fs::is_regular_file(original)) {
                EXPECT_TRUE(ReadFile(file) == ReadFile(original)) << file;
            } else if (file.path().extension() == ".json") {
                EXPECT_TRUE(slots::ParseJson(ReadFile(file))) << file;
            }
        }
    }

    desktop::Player Record() {
        fs::create_directories(data / "server");
        return desktop::PlayerStore(data / "server").Load(TestServer::kFirstPlayer);
    }

    TemporaryFolder data;
    TemporaryFolder originals;
    std::mt19937 dice{static_cast<uint32_t>(soak::Seed())};
};

TEST_F(KillTest, TheGameStartsAgainWithAllThatWasAcknowledgedOrSaved) {
    // The seed sets the clock, which goes on by more than any run stays away.
    constexpr int kSecondsPerStart = 1'000'000;
    for (int kill = 0; kill < 3 * soak::Length() && !HasFailure(); ++kill) {
        const int seed = soak::Seed() + 2 * kill * kSecondsPerStart;
        const int saved = PlayUntilKilled(seed, /*rounds=*/kill % 3 * 2);
        ExpectWholeFiles();
        const desktop::Player record = Record();

        const Json::Value state =
            Drive(Driver(data, seed + kSecondsPerStart), kLogIn + std::string("state\n")).at(0);
        EXPECT_THAT(state["screen"].asString(), AnyOf("LobbyScreen", "MiniGame_ScratchGame"));
        EXPECT_EQ(state["user"], TestServer::kFirstPlayer);
        EXPECT_GE(state["xp"].asInt(), std::max<int64_t>(saved, record.Number("xp")));
        if (state["xp"].asInt() == record.Number("xp")) {
            EXPECT_GE(state["coins"].asInt64(), record.Number("coins"));
        }
    }
}

// What a game ends with on offer, found by a new player who plays at random from a seed.
struct Offer {
    int popUp;
    int seed;
    const char* collect;  // The taps that collect it.
};
constexpr Offer kBigWin{15, 14, "wait 120\ntap 240 250\nwait 10\n"};
constexpr Offer kAchievement{11, 4, "wait 5\ntap 295 110\nwait 10\n"};

constexpr int64_t kAchievementReward = 1000;

enum class Ending { Kill, Close, CollectAndKill };

class OfferedTest : public testing::Test {
protected:
    static constexpr int kSecondsPerStart = 1'000'000;

    static Json::Value ReadState(Process& driver) {
        driver.Write("state\n");
        return slots::ParseJson(driver.ReadLine()).value_or(Json::Value());
    }

    // Returns once the offer is on show on a machine.
    static void PlayUntilOffered(Process& driver, const Offer& offer) {
        driver.Write(kLogIn);
        for (int chunk = 0; chunk < 2000; ++chunk) {
            driver.Write("random 20\n");
            const Json::Value state = ReadState(driver);
            ASSERT_TRUE(state.isObject()) << "the random player found a fault";
            if (state["popup"] == offer.popUp && state["screen"] == "GamePlayScreen") return;
        }
        FAIL() << "popup " << offer.popUp << " never came";
    }

    // In a game that goes on.
    static int64_t BalanceOnceCollected(const Offer& offer) {
        const TemporaryFolder data;
        Process driver(Driver(data, offer.seed));
        PlayUntilOffered(driver, offer);
        driver.Write(offer.collect);
        const int64_t coins = ReadState(driver)["coins"].asInt64();
        EXPECT_EQ(driver.Finish(), 0);
        return coins;
    }

    static void PlayAndEnd(const TemporaryFolder& data, const Offer& offer, Ending ending) {
        Process driver(Driver(data, offer.seed));
        PlayUntilOffered(driver, offer);
        if (ending == Ending::CollectAndKill) {
            driver.Write(offer.collect);
            ReadState(driver);
        }
        if (ending == Ending::Close) {
            EXPECT_EQ(driver.Finish(), 0);
        } else {
            driver.Signal(SIGKILL);
            EXPECT_EQ(driver.Finish(), -1);
        }
    }

    // Collects an achievement if one is shown after the login, and returns the balance then.
    static int64_t StartAgain(const TemporaryFolder& data, int seed, bool& showsAchievement) {
        Process driver(Driver(data, seed));
        driver.Write(kLogIn);
        showsAchievement = ReadState(driver)["popup"] == kAchievement.popUp;
        if (showsAchievement) driver.Write(kAchievement.collect);
        const int64_t coins = ReadState(driver)["coins"].asInt64();
        EXPECT_EQ(driver.Finish(), 0);
        return coins;
    }

    static void ExpectEachEndingToPayOnce(const Offer& offer) {
        const bool offersAchievement = offer.popUp == kAchievement.popUp;
        const int64_t collected = BalanceOnceCollected(offer);
        for (Ending ending : {Ending::Kill, Ending::Close, Ending::CollectAndKill}) {
            SCOPED_TRACE(static_cast<int>(ending));
            const TemporaryFolder data;
            PlayAndEnd(data, offer, ending);
            bool shown = false;
            const int64_t coins = StartAgain(data, offer.seed + kSecondsPerStart, shown);
            if (offersAchievement) {
                // Closing the window pays it, as leaving the machine does; a kill leaves it owed.
                EXPECT_EQ(shown, ending == Ending::Kill);
                EXPECT_EQ(coins, collected);
            } else {
                // The long run of a big win brings an achievement too, owed as well.
                EXPECT_EQ(coins, collected + (shown ? kAchievementReward : 0));
            }
            EXPECT_EQ(StartAgain(data, offer.seed + 2 * kSecondsPerStart, shown), coins);
            EXPECT_FALSE(shown);
        }
    }
};

TEST_F(OfferedTest, ABigWinOnOfferWhenTheGameEndsIsPaidOnceAtTheNextStart) {
    ExpectEachEndingToPayOnce(kBigWin);
}

TEST_F(OfferedTest, AnAchievementOnShowWhenTheGameEndsIsShownAgainAndPaysOnce) {
    ExpectEachEndingToPayOnce(kAchievement);
}

}  // namespace
}  // namespace test
