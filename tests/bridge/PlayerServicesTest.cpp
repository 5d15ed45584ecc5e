/*
 * Plays as a chosen user, calls the adapters that act on that user's behalf, and checks the traces
 * left outside the game. Effects on the shell are read back through Reported, which gathers what
 * arrived under a label, and the feedback text from the requests that a test server saw. The
 * shell's answers reach the game when DeliverShellAnswers runs, so a test calls it before looking
 * at their effect.
 */
#include "bridge/MiscAdapter.h"
#include "bridge/SponsorpayAdapter.h"
#include "engine/shell/ShellClass.h"
#include "engine/system/Thread.h"
#include "gamedata/profile/UserData.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

// What the shell does in the player's name.
class PlayerServices : public test::ShellTest {
protected:
    static void PlayAs(const std::string& userId) { slots::Player().SetUserID(userId); }
};

TEST_F(PlayerServices, SupportKnowsThePlayerByTheLastTenCharactersOfTheId) {
    // Twelve characters lose their first two, so ab0123456789 is sent as 0123456789. A shorter id
    // goes whole, with & and = percent-encoded so that they cannot split the query.
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789", "0123456789"}, {"ab0123456789", "0123456789"}, {"a&b=c", "a%26b%3Dc"}};
    for (const auto& [userId, sent] : cases) {
        PlayAs(userId);
        Misc().ShowSupportWebView();
        EXPECT_THAT(Reported("address").back(),
                    EndsWith("/open.php?appid=virod_android&uid=" + sent + "&ver=2.1"));
    }
    PlayAs("ab0123456789");
    Misc().ShowCustFeedBackMail();
    EXPECT_THAT(Reported("composer"), ElementsAre(EndsWith(" 0123456789")));
}

TEST_F(PlayerServices, TheFeedbackDialogsFirstAnswerGoesToTheServer) {
    test::TestServer server;
    test::LoadGameContent(
        R"({"customerFeedbackForm": [{"title": "T", "body": "B", "button1": "Send", "button2": "Cancel"}]})");
    Misc().ShowNativeCustFeedbackAlert();
    EXPECT_THAT(Reported("alert"), ElementsAre("T | B | Send | Cancel"));

    // The first text answers the open dialog. The second comes when none is waiting, and must not
    // produce another request.
    for (const std::string text : {"more parrots", "unasked"}) {
        engine::ShellClass("com/dudezizidare/Slots/MiscManager").Call("nativeTextCallBack", text);
        DeliverShellAnswers();
        ASSERT_TRUE(engine::Thread::WaitForAll(30'000));
        DeliverShellAnswers();
    }
    const auto requests = server.Requests("User.sendDebugInfo");
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].params[2], "more parrots");
}

TEST_F(PlayerServices, TheOfferWallOpensOnEveryThirdOccasion) {
    PlayAs("1000000001");
    auto& wall = *slots::SponsorpayAdapter::GetInstance();
    wall.autoLaunchOfferWall();
    wall.resetAutoLaunchCount();
    for (size_t call = 1; call <= 6; ++call) {
        wall.autoLaunchOfferWall();
        // Integer division gives the launches expected so far: none after calls 1 and 2, one after
        // 3 to 5, two after 6.
        EXPECT_EQ(Reported("offer wall"), std::vector<std::string>(call / 3, "1000000001"));
    }

    Misc().SaveInteger("SponsorpayCoins", 250);
    wall.fetchCoins();
    EXPECT_EQ(wall.GetNewCoins(), 250);
    wall.ClearCoins();
    EXPECT_EQ(wall.GetNewCoins(), 0);
}

}  // namespace
}  // namespace tolvane
