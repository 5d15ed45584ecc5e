/*
 * Builds the Java shell by hand from its options and checks where it stores data, when its
 * constructor throws and how it counts JNI warnings. In each test the temporary folder is declared
 * first, so it outlives the shell that writes there.
 */
#include <gmock/gmock.h>

#include "bridge/MiscAdapter.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/shell/ShellLookup.h"
#include "host/JavaShell.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

TEST(JavaShell, UsesAnyDataFolderWhateverTheLocale) {
    setenv("LC_ALL", "POSIX", /*replace=*/1);
    const test::TemporaryFolder home;
    // The path holds an é and a space, while the POSIX locale covers ASCII alone, so a path
    // converted by the locale would miss the folder.
    const std::string data = home / "Ren\xC3\xA9 e/virod";
    const JavaShell shell({.dataFolder = data, .packagePath = {}, .deviceId = "device-7"});

    tolvane::TVEFileSaverAdapter::SaveFileContentToDocuments("a.txt", "text");
    EXPECT_EQ(test::ReadFile(data + "/documents/a.txt"), "text");
    EXPECT_EQ(tolvane::Misc().GetDeviceID(), "device-7");
    EXPECT_STREQ(std::getenv("LC_ALL"), "POSIX");
}

TEST(JavaShell, RefusesADataFolderThatItCannotMake) {
    const test::TemporaryFolder home;
    test::WriteFile(home / "file", "");
    // The parent is the plain file written above, so no directory can be made there.
    EXPECT_THROW(JavaShell({.dataFolder = home / "file/virod", .packagePath = {}}),
                 std::runtime_error);
}

// Every other test relies on this count being 0.
TEST(JavaShell, CountsTheComplaintsOfTheJniChecks) {
    const test::TemporaryFolder data;
    const JavaShell shell({.dataFolder = data.path(), .packagePath = {}, .testing = true});
    const auto method = engine::FindShellMethod("java/lang/Thread", "yield", "()V").value();
    ASSERT_EQ(JavaMachine::JniWarningCount(), 0);

    // The second call comes without a check for an exception from the first.
    method.environment->CallStaticVoidMethod(method.owner, method.id);
    method.environment->CallStaticVoidMethod(method.owner, method.id);
    EXPECT_GT(JavaMachine::JniWarningCount(), 0);
}

}  // namespace
}  // namespace desktop
