#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/JavaShell.h"
#include "support/TemporaryFolder.h"

namespace test {

// Runs a test inside the real Java shell, with a data folder of its own. The test fails when the
// virtual machine's JNI checks complain.
class ShellTest : public testing::Test {
protected:
    // The numeric id of the person that `WriteSocialProfile` describes by default.
    static constexpr char kSocialId[] = "1000";

    // With the game's own application package.
    ShellTest();
    explicit ShellTest(const std::string& packagePath);
    ~ShellTest() override;

    // The joined details of what the shell reported, oldest first: `Reported("address")`.
    std::vector<std::string> Reported(const std::string& kind) const;
    std::string InDocuments(const std::string& name) const;

    // From now on a social login succeeds: as Anne Bonny, anne@example.com, with the friends
    // 2001 and 2002 who play and 3001 who does not.
    void WriteSocialProfile(const std::string& id = kSocialId) const;
    // Lets the shell's threads finish, then delivers the queued notifications.
    void DeliverShellAnswers();

    TemporaryFolder dataFolder;
    std::vector<desktop::ShellEvent> shellEvents;
    desktop::JavaShell shell;
};

}  // namespace test
