/*
 * Exercises the bridge in both directions: native callbacks are called as the shell would call
 * them and the notifications they post are checked, and Jni functions are called and their answers
 * checked. Most tests set up a Heard, make the calls, run DeliverShellAnswers and only then read
 * what was heard, because the posts wait in a queue until they are delivered. The calls that
 * return nothing are judged by the failure log instead.
 */
#include "bridge/Heard.h"
#include "bridge/MiscAdapter.h"
#include "bridge/TVEFacebookJni.h"
#include "engine/shell/ShellClass.h"
#include "engine/system/NotificationCenter.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"

namespace bridge {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr engine::ShellClass kMisc("com/dudezizidare/Slots/MiscManager");
constexpr engine::ShellClass kKit("com/dudezizidare/Slots/VTFacebookManager");
// This class shares callback names with kKit but may post something else: "Published" gives
// "FBFeedPublishSuccessNotification" there and "FacebookPublishFeedSuccess:published" here. Each
// case below therefore names its owner.
constexpr engine::ShellClass kOlderKit("com/dudezizidare/Fernwick/TVEFacebookManager");

using Callbacks = test::ShellTest;

TEST_F(Callbacks, WithoutArgumentsEachPostsItsNotificationEveryTime) {
    // A callback is the middle part of the method's name, and `posted` is in the form that Heard
    // notes: the name alone, or the name, a colon and the data.
    const struct {
        engine::ShellClass owner;
        std::string callback;
        std::string posted;
    } cases[] = {
        {kMisc, "CrossPromo", "CROSS_PROMO_REWARD_COIN"},
        {kKit, "InviteFailed", "FBInviteFailedNotification"},
        {kKit, "AppInvite", "FBAppInviteSuccessNotification"},
        {kKit, "AppInviteFailed", "FBAppInviteFailedNotification"},
        {kKit, "Published", "FBFeedPublishSuccessNotification"},
        {kKit, "PublishedFailed", "FBFeedPublishFailedNotification"},
        {kKit, "LogOutSuccess", "FBSessionLogoutSuccess:true"},
        {kKit, "LogOutFailed", "FBSessionLogoutFail:true"},
        {kKit, "LogInSuccess", "FBSessionLoginSuccess:true"},
        {kKit, "SessionStateOpened", "FBSessionLoginSuccess:true"},
        {kKit, "LogInFail", "FBSessionLoginFail:false"},
        {kKit, "UserDetails", "FBUserDataRecievedNotification"},
        {kKit, "UserDetailsFetchFailed", "FBUserDataFetchFailedNotification"},
        {kKit, "FriendsReceived", "FBFriendsDataReceivedNotification"},
        {kKit, "FriendsFailed", "FBFriendsDataFailedNotification"},
        {kKit, "NonPlayingFriends", "FBNonPlayingFriendsDataReceivedNotification"},
        {kKit, "NonPlayingFriendsFailed", "FBNonPlayingFriendsDataFailedNotification"},
        {kKit, "GetUserPermisionSuccess", "FBUserPermisionFetchedNotification"},
        {kKit, "GetUserPermisionFailed", "FBUserPermisionFailedNotification"},
        {kKit, "CustomGraphAPICallFailed", "FBCustomGraphAPIFailedNotification"},
        {kOlderKit, "Published", "FacebookPublishFeedSuccess:published"},
        {kOlderKit, "LogInSuccess", "FBSessionLoginSuccess:true"},
        {kOlderKit, "LogInFail", "FBSessionLoginFail:false"},
        {kOlderKit, "UserDetails", "FBUserDataRecievedNotification:true"},
        {kOlderKit, "Friends", "FBFriendsDataRecievedNotification:true"},
        {kOlderKit, "NonPlayingFriends", "FBNonPlayingFriendsDataRecievedNotification:true"},
    };
    for (const auto& [owner, callback, posted] : cases) {
        // Observers are registered by name alone, so the data is cut off:
        // "FBSessionLoginFail:false" listens for "FBSessionLoginFail". Without a colon, find gives
        // npos and substr keeps the whole text. A new Heard for each case keeps apart the cases
        // that post the same name.
        test::Heard heard({posted.substr(0, posted.find(':'))});
        const std::string method = "native" + callback + "CallBack";
        owner.Call(method.c_str());
        // The second call comes before anything is delivered, so a queue that merged equal
        // notifications would give one note and fail.
        owner.Call(method.c_str());
        DeliverShellAnswers();
        EXPECT_THAT(heard.Take(), ElementsAre(posted, posted)) << method;
    }
    // The default is false, so true shows that a callback above stored the flag as well as
    // posting.
    EXPECT_TRUE(tolvane::Misc().GetBoolean("AddCrossPromoCoins", false));
}

TEST_F(Callbacks, CarryTheShellsValues) {
    test::Heard heard({"kSendUserSupportMailNotification", "X", "FBAppUserIDRecievedNotification",
                       "FacebookInviteFriendsSuccess"});
    kMisc.Call("nativeTextCallBack", "help"s);
    // The first text is the name of the notification and the second its data, which is why "X" is
    // among the names heard above.
    kMisc.Call("nativeHttpRequestCallBack", "X"s, "Y"s);
    GetAppUserIDJni();
    // Three ids go out and the answer carries their count as a number, which Heard notes as "#3".
    SendRequestToSelectedFriendsJni("join", {"1", "2", "3"});
    DeliverShellAnswers();

    EXPECT_THAT(heard.Take(), ElementsAre("kSendUserSupportMailNotification:help", "X:Y",
                                          "FBAppUserIDRecievedNotification:app-7",
                                          "FacebookInviteFriendsSuccess:#3"));
}

TEST_F(Callbacks, InvitedIdsAreSplitAtCommas) {
    // Brackets and blanks are dropped. An empty piece between two commas counts as an id, but
    // nothing after the last comma does: "1,,2" gives three ids and "1,2," gives two. For "[]" the
    // note still ends in a colon, so the notification carries data even when there are no ids.
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 2, 3]", "<1><2><3>"}, {"[]", ""}, {"1,,2", "<1><><2>"}, {"1,2,", "<1><2>"}};
    test::Heard heard({"FBInviteSuccessNotification"});
    for (const auto& [text, ids] : cases) {
        kKit.Call("nativeInvitedCallBack", text);
        DeliverShellAnswers();
        EXPECT_THAT(heard.Take(), ElementsAre("FBInviteSuccessNotification:" + ids));
    }
}

TEST_F(Callbacks, AGraphAnswerReplacesAQueuedOneWhenTheShellSaysSo) {
    test::Heard heard({"FBCustomGraphAPISuccessNotification"});
    // The first two answers queue up side by side and the third takes the place of one of them.
    // Ignoring the flag would deliver 3, and clearing the whole queue would deliver 1.
    for (const bool replace : {false, false, true}) {
        kKit.Call("nativeCustomGraphAPICallSuccessCallBack", replace);
    }
    DeliverShellAnswers();
    EXPECT_EQ(heard.Take().size(), 2u);
}

TEST_F(Callbacks, ANewPictureIsAnnouncedAtOnce) {
    // Declared before the observer, whose callback writes to it, so that it is destroyed after the
    // observer.
    std::string path;
    engine::NotificationObserver observer;
    observer.Observe("GotNewImage", [&](engine::Object* data) { path = engine::TextOf(data); });
    SaveUserProfilePictureJni("1000");
    // No DeliverShellAnswers comes before this: the notification has to arrive during the call
    // itself.
    EXPECT_EQ(path, "1000.png");
}

using OlderSocialNetwork = test::ShellTest;

// A wrong name or type would show only as a failed call.
TEST_F(OlderSocialNetwork, IsReachedByEveryCall) {
    const test::LogRecorder log;
    CloseSessionJni();
    SetPermissionsJni({"email"});
    PopulateUserDetailsJni();
    PopulateFriendsDetailsJni();
    PopulatePlayingFriendsDetailsJni();
    PopulateNonPlayingFriendsDetailsJni();
    SaveFriendsProfilePictureJni();
    RemoveImageJni("1000.png");
    PublishToFeedJni({"name"}, {"Big win"});
    // Empty lists must get through the bridge as well as filled ones.
    PublishToFeedInBackgroundJni({}, {});
    SendRequestJni("join");
    GetUserLikeStatusOfPageJni("42");
    FbLogPurchaseJni(0.99, "USD", "coins");
    FbLogEventJni({}, {}, "spin", 1);
    EXPECT_THAT(log.Lines(engine::LogLevel::Failure), testing::IsEmpty());

    EXPECT_TRUE(IsLoggedInJni() && OpenSessionWithAllowLoginUIJni(true) && IsPageLikedJni());
    EXPECT_THAT((std::vector{GetUserIDJni(), GetUserNameJni(), GetEmailJni(), GetFirstNameJni(),
                             GetLastNameJni(), GetGenderJni()}),
                ElementsAre("1000", "Anne Bonny", "anne@example.com", "Anne", "Bonny", "female"));
    EXPECT_EQ(GetFriendsCountJni(), 2);
    EXPECT_THAT(GetFriendsDataJni(), ElementsAre("2001", "2002"));
    EXPECT_EQ(GetNonPlayingFriendsCountJni(), 1);
    // The answer repeats the index, so it shows that the argument arrived. The index is passed on
    // even though the count above is 1.
    EXPECT_EQ(GetNonPlayingFriendsNameJni(3), "name 3");
    EXPECT_EQ(GetNonPlayingFriendsIDJni(4), "id 4");
}

}  // namespace
}  // namespace bridge
