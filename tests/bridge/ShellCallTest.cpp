/*
 * Calls a Java class from C++ and checks how values cross in each direction and what a caller gets
 * when a call cannot succeed. Failures surface as an empty or zero value, some of them checked in
 * the log as well, and a later call shows that the JNI environment still works.
 */
#include <thread>

#include "bridge/MiscAdapter.h"
#include "engine/shell/ShellClass.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr ShellClass kProbe("com/dudezizidare/testing/Probe");

class ShellCalls : public test::ShellTest {
protected:
    test::LogRecorder log;
};

TEST_F(ShellCalls, TextsCrossIntactBothWays) {
    // The characters take one to four bytes in UTF-8, and the last needs a surrogate pair in Java.
    // The s suffix keeps the zero byte, where a plain literal would end.
    const std::string text = "a\0\xC3\xA9\xE2\x82\xAC\xF0\x9F\xA6\x9C"s;
    EXPECT_EQ(kProbe.Call<std::string>("codePoints", text), "61 0 e9 20ac 1f99c");
    EXPECT_EQ(kProbe.Call<std::string>("textOf", std::vector{0x61, 0, 0xE9, 0x20AC, 0x1F99C}),
              text);

    // Far more than a frame of local references holds.
    for (const Texts& texts : {Texts{}, Texts{"", text}, Texts(5000, "rum")}) {
        EXPECT_EQ(kProbe.Call<Texts>("echo", texts), texts);
    }
    EXPECT_THAT(log.Lines(LogLevel::Failure), IsEmpty());
}

TEST_F(ShellCalls, MalformedTextsGiveTheFailureValue) {
    // In turn: a byte that UTF-8 lacks, a sequence cut short, an overlong zero, a lone surrogate,
    // a pair of surrogates encoded one by one, and a code point above 10FFFF.
    for (const std::string text : {"\xFF", "cut\xE2\x82", "\xC0\x80", "\xED\xA0\xBD",
                                   "\xED\xA0\xBD\xED\xB0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(kProbe.Call<std::string>("codePoints", text), "");
        EXPECT_THAT(kProbe.Call<Texts>("echo", Texts{"sound", text}), IsEmpty());
    }
    for (const std::vector<int>& halfAPair : {std::vector{0x61, 0xD83D}, {0xDC00, 0x61}}) {
        EXPECT_EQ(kProbe.Call<std::string>("textOf", halfAPair), "");
    }
}

TEST_F(ShellCalls, AFailedCallIsLoggedAndLeavesTheShellUsable) {
    EXPECT_EQ(kProbe.Call<std::string>("nullText"), "");
    EXPECT_THAT(kProbe.Call<Texts>("nullTexts"), IsEmpty());
    EXPECT_EQ(kProbe.Call<int>("throwing"), 0);
    EXPECT_FALSE(kProbe.Call<bool>("absent", "argument"s));
    EXPECT_EQ(ShellClass("com/example/Absent").Call<int64_t>("anything"), 0);

    // A pending Java exception would make most further JNI calls invalid, so the failed call
    // itself has to clear it.
    EXPECT_FALSE(ShellEnvironment()->ExceptionCheck());
    EXPECT_TRUE(log.Contains("Probe.throwing failed: java.lang.IllegalStateException: scuttled"));
    EXPECT_TRUE(log.Contains("Probe.absent failed"));
    EXPECT_EQ(kProbe.Call<std::string>("codePoints", "A"s), "41");
}

TEST_F(ShellCalls, AnUnknownThreadGetsTheFailureValueAndNotItsDefault) {
    EXPECT_TRUE(tolvane::Misc().isMainThread());
    std::thread([] {
        // This save has no effect, as the main thread shows below by getting its default of 7. The
        // reads here give 0 and an empty text, not the defaults passed in.
        tolvane::Misc().SaveInteger("key", 1);
        EXPECT_EQ(tolvane::Misc().GetInteger("key", 7), 0);
        EXPECT_EQ(tolvane::Misc().GetString("key", "default"), "");
    }).join();
    EXPECT_EQ(tolvane::Misc().GetInteger("key", 7), 7);
}

// More than the machine's whole heap goes by, so a reference that was kept would exhaust it.
TEST_F(ShellCalls, KeepNoReferences) {
    const std::vector<int> megabyte(250'000);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(kProbe.Call<int>("length", megabyte), 250'000);
}

}  // namespace
}  // namespace engine
