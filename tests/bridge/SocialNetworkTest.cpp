/*
 * Runs the social network adapter and its JNI functions against the shell, which takes the person
 * and the friends from a profile file. Logging in, fetching and publishing are answered by
 * notifications, which Answers delivers and takes in order, while posts and dialogs are recorded
 * under the label social. A test that needs a session calls LogIn first.
 */
#include "bridge/Heard.h"
#include "bridge/VTFacebookAdapter.h"
#include "bridge/VTFacebookJni.h"
#include "framework/screen/EngineUtils.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"

namespace veltrano {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialNetwork : public test::ShellTest {
protected:
    SocialNetwork() {
        story.Set("name", engine::MakeRef<engine::String>("Big win"));
        story.Set("caption", engine::MakeRef<engine::String>("rum & gold"));
    }

    std::vector<std::string> Answers() {
        // Taking empties the list, so a check sees just the notifications since the one before.
        DeliverShellAnswers();
        return heard.Take();
    }

    void LogIn() {
        WriteSocialProfile();
        kit.LogIntoFBWithPresetPermissions();
        // A failed ASSERT leaves this helper but not the calling test, which would go on logged
        // out.
        ASSERT_THAT(Answers(), ElementsAre("FBSessionLoginSuccess:true"));
    }

    test::LogRecorder log;
    VTFacebookAdapter& kit = *VTFacebookAdapter::GetInstance();
    engine::Dictionary story;
    test::Heard heard{{"FBSessionLoginSuccess", "FBSessionLoginFail", "FBSessionLogoutSuccess",
                       "FBUserDataRecievedNotification", "FBUserDataFetchFailedNotification",
                       "FBFeedPublishSuccessNotification", "FBFeedPublishFailedNotification",
                       "FBInviteSuccessNotification"}};
};

TEST_F(SocialNetwork, LogsInAsThePersonOfTheProfileFile) {
    LogIn();
    kit.PopulateUserDetails();
    kit.InviteFriends("Ahoy");
    EXPECT_THAT(Answers(), ElementsAre("FBUserDataRecievedNotification",
                                       "FBInviteSuccessNotification:<3001>"));
    EXPECT_TRUE(kit.IsLoggedIn());
    EXPECT_THAT((std::vector{kit.GetUserID(), kit.GetUserName(), kit.GetFirstName(),
                             kit.GetLastName(), kit.GetEmail(), kit.GetGender()}),
                ElementsAre("1000", "Anne Bonny", "Anne", "Bonny", "anne@example.com", "female"));
    EXPECT_EQ(kit.GetFriendsCount(), 2);
    // Friends fall into two lists: 2001 and 2002 play, while 3001 does not and is the one invited
    // above.
    EXPECT_THAT(kit.GetFriendsData(), ElementsAre("2001", "2002"));
    EXPECT_THAT(kit.GetFriendsName(), ElementsAre("Mary Read", "Jack Rackham"));
    EXPECT_EQ(kit.GetNonPlayingFriendsCount(), 1);
    EXPECT_EQ(kit.GetNonPlayingFriendsID(0), "3001");
    EXPECT_EQ(kit.GetNonPlayingFriendsName(0), "Woodes Rogers");
    // The single entry has index 0, so index 1 is past the end and gives an empty name.
    EXPECT_EQ(kit.GetNonPlayingFriendsName(1), "");

    bridge::VTDoFBLogOutJni();
    EXPECT_THAT(Answers(), ElementsAre("FBSessionLogoutSuccess:true"));
    EXPECT_FALSE(kit.IsLoggedIn());
    EXPECT_THAT(kit.GetFriendsData(), IsEmpty());
}

TEST_F(SocialNetwork, FailsWithoutAUsableProfileOrANetwork) {
    // Each step builds on the state left by the one before: no profile file, then one whose
    // content is unusable, then a good file with the network off. The last shows that a valid
    // profile does not suffice.
    const std::function<void()> circumstances[] = {
        [] {},
        [this] { WriteSocialProfile("anne"); },
        [this] {
            WriteSocialProfile();
            shell.SetNetworkConnected(false);
        },
    };
    for (const auto& arrange : circumstances) {
        arrange();
        kit.LogIntoFBWithPresetPermissions();
        kit.PopulateUserDetails();
        kit.PublishToFeed(story);
        EXPECT_THAT(Answers(),
                    ElementsAre("FBSessionLoginFail:false", "FBUserDataFetchFailedNotification",
                                "FBFeedPublishFailedNotification"));
        EXPECT_FALSE(kit.IsLoggedIn());
    }
}

TEST_F(SocialNetwork, StoriesKeepTheirOrderAndAddressesAreEncoded) {
    LogIn();
    kit.PublishToFeed(story);
    EXPECT_THAT(Answers(), ElementsAre("FBFeedPublishSuccessNotification"));
    // The image address becomes a value inside another address, so its own ? and & must be
    // encoded, or &t= would start a parameter of the outer query. Its é, the bytes C3 A9, becomes
    // %C3%A9, and the space in the player's name %20.
    kit.PostOpenGraphStoryBoardInFB("virod", "http://a.example/", "chest", "open", "gold",
                                    "http://b.example/x.png?s=1&t=\xC3\xA9");
    kit.CreateCustomGraphAPICall("me/scores", story);
    kit.SendAppInvite("http://c.example");
    kit.FbLogEvent("spin", 2.5, story);

    // The entries come in call order. The same story shows its values raw in the feed and the
    // event, but encoded in the graph call, where they form a query.
    EXPECT_THAT(
        Reported("social"),
        ElementsAre(
            "feed story | name=Big win | caption=rum & gold",
            "graph story | me/virod:open | chest | http://a.example/action/action.php"
            "?playerName=Anne%20Bonny&imageURL=http%3A%2F%2Fb.example%2Fx.png%3Fs%3D1%26t%3D%C3%A9"
            "&actionType=open_gold",
            "graph call | GET | me/scores | name=Big%20win&caption=rum%20%26%20gold",
            "app invite | http://c.example | ",
            "event spin=2.5 | name=Big win | caption=rum & gold"));
}

TEST_F(SocialNetwork, TheLikeButtonIsPlacedInWindowPixels) {
    auto& metrics = *tolvane::EngineUtils::GetInstance();
    metrics.setResolutionHandler(1.5f);
    metrics.setscreenWidthOffset(80);
    metrics.setscreenHeightOffset(4);
    // A point takes 3 pixels here, twice the 1.5 set above, and the offsets are added after
    // scaling: 100 * 3 + 80 = 380 and 10 * 3 + 4 = 34.
    kit.ShowFBLikeButton("42", 100, 10);
    EXPECT_THAT(Reported("social"), ElementsAre("show like button | 42 | 380,34"));
}

// A wrong name or type would show only as a failed call.
TEST_F(SocialNetwork, TheShellKnowsTheRemainingCalls) {
    WriteSocialProfile();
    EXPECT_TRUE(kit.OpenSessionWithAllowLoginUI(false));
    kit.SetPermissions({"email"});
    kit.GetUserPermission("email", true);
    EXPECT_TRUE(kit.HasGranted("email"));
    EXPECT_FALSE(kit.HasDeclined("email"));
    bridge::RequestFBForReadPermissionJni({});
    bridge::RequestFBForPublishPermissionJni({});
    bridge::ForceFBRequestForReadPermissionJni({});
    bridge::ForceFBRequestForPublishPermissionJni({});
    kit.PopulateFriendsDetails();
    kit.PublishToFeedInBackground(story, true);
    kit.PostOpenGraphStoryExplicit("virod", "chest", "open", "http://a.example", "Look", true);
    kit.HideFBLikeButton();
    kit.FbLogPurchase(0.99, "USD", "coins");
    kit.CloseSession();

    // Calls can still be at work after they return, so the log is read once the shell has come to
    // rest.
    shell.WaitUntilIdle();
    EXPECT_THAT(log.Lines(engine::LogLevel::Failure), IsEmpty());
}

}  // namespace
}  // namespace veltrano
