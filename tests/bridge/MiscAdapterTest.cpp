/*
 * Calls the Misc() adapter, the message composers and some bridge functions, and checks what the
 * shell was asked to do. The shell reports each request under a kind such as "alert" or "address",
 * and Reported gives the texts of one kind in order. What reports nothing is checked by its return
 * value, by the state of the shell or by the failure log.
 */
#include "bridge/ActivityJni.h"
#include "bridge/MessageUIAdapter.h"
#include "bridge/MiscAdapter.h"
#include "bridge/MiscManagerJni.h"
#include "engine/core/Text.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MiscShell : public test::ShellTest {
protected:
    std::vector<std::string> Failures() const { return log.Lines(engine::LogLevel::Failure); }

    test::LogRecorder log;
};

TEST_F(MiscShell, OpensWebAddressesAndNothingElse) {
    const std::vector<std::string> refused = {"",
                                              "file:///etc/passwd",
                                              "--help",
                                              "javascript:x//http://a",
                                              " http://a.example",
                                              "http://a.example/\nb"};
    for (const std::string& address : refused) Misc().OpenURL(address);
    // One failure for each address, so none is dropped silently.
    EXPECT_THAT(Failures(), SizeIs(refused.size()));

    // The characters that a command line would interpret have to arrive unchanged. The next
    // address shows that the scheme may be in capitals and is passed on as written.
    Misc().OpenURL("http://a.example/?q=$(x);y");
    Misc().OpenFacebookPage("42", "HTTPS://b.example");
    Misc().ShowWebView("http://c.example");
    Misc().CrossPromoView("http://d.example");
    Misc().LikeScreenView("http://e.example");
    EXPECT_THAT(Reported("address"),
                ElementsAre("http://a.example/?q=$(x);y", "HTTPS://b.example", "http://c.example",
                            "http://d.example", "http://e.example"));
}

TEST_F(MiscShell, ReportsAlertsRemindersAndComposers) {
    Misc().ShowAlert("Title", "Message");
    Misc().ShowNativeForceUpdateAlert("Old", "Update now", "Go", "http://store.example");
    Misc().SetLocalNotificationForHourlyBonusWithTimeRemaining(90);
    Misc().SetLocalNotificationForHourlyBonus();
    Misc().CancelAllLocalNotification();
    const MessageUIAdapter composers;
    EXPECT_TRUE(composers.IsMessagingSupported());
    composers.ShowEmailUI();
    composers.ShowMessageUI();

    EXPECT_THAT(Reported("alert"), ElementsAre("Title | Message"));
    EXPECT_THAT(Reported("update"), ElementsAre("Old | Update now | Go | http://store.example"));
    // The address of the update is only part of the alert; showing the alert must not open it.
    EXPECT_THAT(Reported("address"), IsEmpty());
    // The given time is passed on as it is, and the call without one reports 3600.
    EXPECT_THAT(Reported("reminder"), ElementsAre("90", "3600"));
    EXPECT_THAT(Reported("reminders cancelled"), SizeIs(1));
    EXPECT_THAT(Reported("composer"),
                ElementsAre(testing::StartsWith("e-mail"), testing::StartsWith("text message")));
}

// What the server writes in an alert reaches the shell a screenful at most, cut between characters.
TEST_F(MiscShell, AlertsTakeAScreenfulOfTheServersWords) {
    const std::string screenful(1023, 'a');
    // The é takes two bytes in UTF-8, the 1024th and the 1025th. A cut after 1024 bytes would
    // split it, so the text has to end before it, at 1023.
    const std::string endless = screenful + "\u00e9" + std::string(100'000, 'b');
    Misc().ShowAlert(endless, "Short");
    Misc().ShowNativeForceUpdateAlert(endless, endless, endless, "http://store.example");
    // The words of this alert come from the loaded game content and not from arguments, so the
    // limit has to hold on that path too.
    test::LoadGameContent(R"({"customerFeedbackForm": [{"title": ")" + endless +
                          R"(", "body": "B", "button1": "Send", "button2": "Cancel"}]})");
    Misc().ShowNativeCustFeedbackAlert();

    EXPECT_THAT(Reported("alert"),
                ElementsAre(screenful + " | Short", screenful + " | B | Send | Cancel"));
    EXPECT_THAT(Reported("update"), ElementsAre(screenful + " | " + screenful + " | " + screenful +
                                                " | http://store.example"));
}

TEST_F(MiscShell, SharesTheStateOfTheDeviceWithTheHost) {
    // The state is read before it is changed, so that the checks below show the effect of the
    // calls.
    EXPECT_TRUE(Misc().IsConnectedToNetwork());
    EXPECT_FALSE(shell.KeepsScreenOn());
    EXPECT_FALSE(shell.QuitRequested());

    shell.SetNetworkConnected(false);
    Misc().KeepScreenOn(true);
    // This only records a request that the host can read; the shell keeps answering afterwards.
    bridge::QuitGameJni();
    EXPECT_FALSE(Misc().IsConnectedToNetwork());
    EXPECT_TRUE(shell.KeepsScreenOn());
    EXPECT_TRUE(shell.QuitRequested());
}

// A wrong name or type would show only as a failed call.
TEST_F(MiscShell, KnowsTheRemainingCalls) {
    // The version has to read as a positive number, while the version's name may be any text that
    // is not empty.
    EXPECT_GT(engine::ToDouble(Misc().GetGameVersion()), 0);
    EXPECT_NE(Misc().GetGameVersionName(), "");
    EXPECT_NE(Misc().GetDeviceModel(), "");
    EXPECT_FALSE(Misc().IsAppInstalled("com.example.other"));
    Misc().HideWebView();
    Misc().DownloadSlotImages({}, {});
    bridge::ShowLoaderJni();
    bridge::HideLoaderJni();
    bridge::ShowSearchJni();
    bridge::HideSearchJni();
    // Removing a file that does not exist is not a failure.
    bridge::RemoveFileJni("absent");
    EXPECT_THAT(Failures(), IsEmpty());
}

}  // namespace
}  // namespace tolvane
