/*
 * Checks when changed defaults reach their JSON file and what becomes of the file's old content.
 * Changes gather in memory and are written either by an explicit synchronize or by the twentieth
 * change.
 */
#include "framework/services/TVENumber.h"
#include "framework/services/TVEString.h"
#include "framework/services/TVEUserDefaults.h"
#include "support/ShellTest.h"

namespace tolvane {
namespace {

class UserDefaults : public test::ShellTest {
protected:
    static TVEUserDefaults& Defaults() { return *TVEUserDefaults::standardUserDefaults(); }

    std::string file = InDocuments("standardUserDefaults.json");
};

TEST_F(UserDefaults, TheTwentiethChangeSavesThoseBeforeIt) {
    // Written before the defaults are first used, so that they find it when they load.
    test::WriteFile(file, R"({"old":"kept"})");
    EXPECT_EQ(TextOf(Defaults().getCCObject("old")), "kept");

    for (int i = 1; i < 20; ++i) Defaults().setCCObject(TVEString::createWithInt(i), "n");
    EXPECT_EQ(test::ReadFile(file), R"({"old":"kept"})");
    Defaults().setCCObject(TVEString::createWithInt(20), "n");
    // The save comes before the twentieth value is stored, so the file holds 19.
    EXPECT_EQ(test::ReadFile(file), R"({"old":"kept","n":19})");
}

TEST_F(UserDefaults, AFileThatHoldsNoObjectIsReplacedButNeverByBadJson) {
    // Valid JSON, but an array: it is dropped, and the defaults start empty.
    test::WriteFile(file, "[1]");
    EXPECT_TRUE(Defaults().synchronize());
    EXPECT_EQ(test::ReadFile(file), "{}");

    Defaults().setCCObject(TVENumber<int>::numberWithValue(1), "box");
    // The boxed number cannot be saved here, and the failed save leaves the previous file as it
    // was.
    EXPECT_FALSE(Defaults().synchronize());
    EXPECT_EQ(test::ReadFile(file), "{}");
}

}  // namespace
}  // namespace tolvane
