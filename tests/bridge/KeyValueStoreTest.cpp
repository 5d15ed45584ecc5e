/*
 * Checks that values saved through Misc() outlive a process that is killed without warning.
 * InKilledSession forks a child that starts a shell, saves and dies; the test then starts its own
 * shell on the same folder and reads the values back. The fork has to come before StartShell in
 * the test, because a process can start the shell only once.
 */
#include <sys/wait.h>

#include <csignal>

#include "bridge/MiscAdapter.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"

namespace tolvane {
namespace {

// One more than 2 to the 53rd in size, so a detour through a double would change it as surely as
// one through 32 bits.
constexpr int64_t kBeyond32Bits = -9'007'199'254'740'993;
// Holds the characters that could break a file of "key=value" lines with percent escapes. It is
// used as a key as well as a value.
constexpr char kAwkward[] = "a=b\n%20 + \xF0\x9F\xA6\x9C";

// Starts the shell only when asked, since a process can do so once.
class KeyValueStore : public testing::Test {
protected:
    void StartShell() { shell.emplace(desktop::JavaShell::Options{data.path(), {}, true}); }

    // Runs `play` in a shell in another process, which is then killed.
    void InKilledSession(const std::function<void()>& play) {
        const pid_t child = fork();
        if (child == 0) {
            StartShell();
            play();
            // SIGKILL cannot be caught, so no destructor or exit handler can still write anything.
            // It also keeps the child from running on into the rest of the tests.
            std::raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that crashed or exited by itself fails here, so a broken session is not mistaken
        // for lost values.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void TearDown() override { EXPECT_EQ(desktop::JavaMachine::JniWarningCount(), 0); }

    test::TemporaryFolder data;
    std::optional<desktop::JavaShell> shell;
};

TEST_F(KeyValueStore, KeepsEveryKindOfValueAndTheDeviceIdThroughAKill) {
    InKilledSession([] {
        Misc().SaveBoolean("flag", false);
        Misc().SaveInteger("int", 1);
        // The later save of a key has to win after the restart.
        Misc().SaveInteger("int", INT_MIN);
        Misc().SaveLong("long", kBeyond32Bits);
        Misc().SaveString(kAwkward, kAwkward);
        Misc().SaveString("empty", "");
        Misc().SaveString("device", Misc().GetDeviceID());
    });
    StartShell();

    EXPECT_FALSE(Misc().GetBoolean("flag", true));
    EXPECT_EQ(Misc().GetInteger("int", 0), INT_MIN);
    EXPECT_EQ(Misc().GetLong("long", 0), kBeyond32Bits);
    EXPECT_EQ(Misc().GetString(kAwkward, ""), kAwkward);
    // A saved empty text is a value and does not give way to the default.
    EXPECT_EQ(Misc().GetString("empty", "default"), "");
    EXPECT_NE(Misc().GetDeviceID(), "");
    EXPECT_EQ(Misc().GetDeviceID(), Misc().GetString("device", ""));

    EXPECT_TRUE(Misc().GetBoolean("missing", true));
    EXPECT_EQ(Misc().GetInteger("missing", 7), 7);
    EXPECT_EQ(Misc().GetLong("missing", kBeyond32Bits), kBeyond32Bits);
    EXPECT_EQ(Misc().GetString("missing", "default"), "default");
    // A long read as an integer gives the default, not its lower 32 bits.
    EXPECT_EQ(Misc().GetInteger("long", 7), 7);
}

TEST_F(KeyValueStore, ADamagedOrTornLineCostsOnlyItself) {
    const test::LogRecorder log;
    // The last line has no line break, as if its write had been cut short, so the earlier 1500
    // stands. The next save must not be joined to it as "coins=16xp=40".
    test::WriteFile(data / "key-values", "coins=1500\nrubbish\nbad=%z\nlevel=3\ncoins=16");
    InKilledSession([] { Misc().SaveInteger("xp", 40); });
    StartShell();

    EXPECT_EQ(Misc().GetInteger("coins", 0), 1500);
    EXPECT_EQ(Misc().GetInteger("level", 0), 3);
    EXPECT_EQ(Misc().GetInteger("xp", 0), 40);
}

TEST_F(KeyValueStore, DoesNotGrowWithEverySpin) {
    constexpr int kSpins = 2500;
    InKilledSession([] {
        Misc().SaveString("name", "Anne");
        for (int spin = 1; spin <= kSpins; ++spin) Misc().SaveInteger("spins", spin);
    });
    StartShell();

    EXPECT_EQ(Misc().GetString("name", ""), "Anne");
    EXPECT_EQ(Misc().GetInteger("spins", 0), kSpins);
    // A line for each save would make at least 2500, so staying under 1250 takes dropping replaced
    // values.
    EXPECT_LT(std::ranges::count(test::ReadFile(data / "key-values"), '\n'), kSpins / 2);
}

}  // namespace
}  // namespace tolvane
