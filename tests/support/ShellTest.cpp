/*
 * Starts the Java shell on a temporary data folder, collects the events it reports, and checks the
 * JNI warnings once the test is over. The shell works on threads of its own, so a test calls
 * `DeliverShellAnswers` before it looks for their effects.
 */
#include "support/ShellTest.h"

#include "framework/services/TVENotificationCenter.h"

namespace test {

ShellTest::ShellTest() : ShellTest(desktop::JavaShell::BuiltPackage()) {}

// `dataFolder` and `shellEvents` are declared before `shell`, so they exist when its constructor
// runs and outlive it; the callback can thus add events at both ends.
ShellTest::ShellTest(const std::string& packagePath)
    : shell(
          {.dataFolder = dataFolder.path(),
           .packagePath = packagePath,
           .testing = true,
           .extraJars = {"virod-test-shell.jar"},
           .onEvent = [this](const desktop::ShellEvent& event) { shellEvents.push_back(event); }}) {
}

ShellTest::~ShellTest() {
    EXPECT_EQ(desktop::JavaMachine::JniWarningCount(), 0) << "the JNI checks complained above";
}

std::vector<std::string> ShellTest::Reported(const std::string& kind) const {
    std::vector<std::string> reports;
    for (const desktop::ShellEvent& event : shellEvents) {
        if (event.kind == kind) reports.push_back(event.JoinedDetails());
    }
    return reports;
}

std::string ShellTest::InDocuments(const std::string& name) const {
    return dataFolder / ("documents/" + name);
}

void ShellTest::WriteSocialProfile(const std::string& id) const {
    WriteFile(dataFolder / "social-profile.properties", "id = " + id + R"(
firstName = Anne
lastName = Bonny
email = anne@example.com
gender = female
friends = 2001 Mary Read, 2002 Jack Rackham
nonPlayingFriends = 3001 Woodes Rogers
)");
}

void ShellTest::DeliverShellAnswers() {
    // Waiting comes first, so that what those threads fire is queued by the time the queue is
    // processed.
    shell.WaitUntilIdle();
    tolvane::TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
}

}  // namespace test
