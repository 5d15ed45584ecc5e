/*
 * Drives `DataConnection` and `ServerCall` against a local test server and checks what reaches the
 * inboxes and callbacks. A worker thread carries each request, and its outcome arrives only when
 * the test delivers it, through `Settle` and its relatives. Tests therefore stall the server to
 * hold a request under way, act, then release it. Resends wait on the engine's clock, which the
 * tests move by hand.
 */
#include <gmock/gmock.h>

#include "Notifications.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/channel/ServerCall.h"
#include "support/Delivery.h"
#include "support/LogRecorder.h"
#include "support/TestServer.h"

namespace slots {
namespace {

using test::Fault;
using test::Inbox;
using test::Settle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ChannelTest : public testing::Test {
protected:
    ChannelTest() {
        // A fixed start, so that time passes for resends only as far as a test advances it.
        engine::Clock::SetSeconds(1'717'243'200);
        server.ReplyWith("first", "reply one");
        server.ReplyWith("second", "reply two");
    }
    // The callbacks write into `replies` and `failures` through `this`, so deliveries have to be
    // finished before the members are destroyed.
    ~ChannelTest() override { Settle(); }

    void Call(ServerCall& call, const std::string& text) {
        call.Send(
            text, [this](const std::string& reply) { replies.push_back(reply); },
            [this](CallFailure failure) { failures.push_back(failure); });
    }

    // Declared first and so destroyed last: the server outlives the channel that talks to it.
    test::TestServer server;
    DataConnection channel;
    Inbox one{"one"};
    Inbox two{"two"};
    Inbox lost{notification::kServerConnectionLost};
    std::vector<std::string> replies;
    std::vector<CallFailure> failures;
};

TEST_F(ChannelTest, ABusyChannelAnswersSkipAndSendsNothing) {
    server.Stall("first");
    channel.SendData("first", "one");
    channel.SendData("second", "two");
    // Makes sure that the first request is really at the server before it is released.
    ASSERT_TRUE(server.WaitForRequests("first"));
    server.Release();
    Settle();

    EXPECT_THAT(one.texts, ElementsAre("reply one"));
    EXPECT_THAT(two.texts, ElementsAre("SKIP"));
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ChannelTest, AFailedSendIsTriedOnceMoreAndAnEmptyReplyIsAnError) {
    const test::LogRecorder log;
    server.Mend();
    server.Break("once", Fault::ServerError, 1);
    // A single space is a reply and is passed on as it is, unlike the empty one below.
    server.ReplyWith("once", " ");
    server.Break("twice", Fault::ServerError);
    server.Break("empty", Fault::EmptyReply);
    for (const char* text : {"once", "twice", "empty"}) {
        channel.SendData(text, "one");
        Settle();
    }
    EXPECT_THAT(one.texts, ElementsAre(" ", "ERROR", "ERROR"));
    // "once" fails and then succeeds, "twice" fails both times, and "empty" is not tried again:
    // five requests in all.
    EXPECT_THAT(server.Requests(), SizeIs(2 + 2 + 1));
    EXPECT_TRUE(log.Contains("Error 2 : while sending data!"));
}

TEST_F(ChannelTest, APurgedRequestReportsNothingAndDoesNotDisturbTheNext) {
    server.Stall("first");
    channel.SendData("first", "one");
    ASSERT_TRUE(server.WaitForRequests("first"));
    // Frees the channel while its worker is still stalled. The next request goes out instead of
    // being answered "SKIP", and the first one's late reply is dropped.
    channel.setIsThreadRunning(false);
    channel.SendData("second", "two");
    server.Release();
    Settle();

    EXPECT_THAT(one.texts, IsEmpty());
    EXPECT_THAT(two.texts, ElementsAre("reply two"));
}

TEST_F(ChannelTest, AWorkerMayOutliveItsCall) {
    server.Stall("first");
    {
        // The call is destroyed at the end of this block with its request still held by the
        // server, so the reply comes back to a call that no longer exists.
        ServerCall call("one");
        Call(call, "first");
        ASSERT_TRUE(server.WaitForRequests("first"));
    }
    server.Release();
    Settle();
    EXPECT_THAT(one.texts, IsEmpty());
}

TEST_F(ChannelTest, ACallIsResentUntilTheSixthErrorAndThenCountsAnew) {
    server.Stop();
    ServerCall call("one");
    for (size_t round = 1; round <= 2; ++round) {
        failures.clear();
        Call(call, "first");
        // Delivering while the worker is still ending must not lose a resend to "SKIP".
        test::DeliverUntil([&] {
            // Each check moves the clock on a second, so the waits between resends pass without
            // real delay.
            engine::Clock::AdvanceSeconds(1);
            return lost.texts.size() == round;
        });

        // The inbox is not cleared between rounds, so it holds 5 and then 10 errors. `failures` is
        // cleared and counts six a round: the sixth is `GaveUp`, and is announced as a lost
        // connection instead of another "ERROR".
        EXPECT_EQ(one.texts, std::vector<std::string>(5 * round, "ERROR"));
        ASSERT_THAT(failures, SizeIs(6));
        EXPECT_EQ(failures.back(), CallFailure::GaveUp);
    }
}

TEST_F(ChannelTest, EachResendWaitsTwiceAsLongAndACallThatIsSentGoesAtOnce) {
    constexpr int64_t kSecond = engine::Clock::kMicrosecondsPerSecond;
    server.Stop();
    ServerCall call("one");
    // Moves the clock, delivers what is due and returns the failures so far in this round.
    const auto failedAfter = [&](int64_t microseconds) {
        engine::Clock::AdvanceMicroseconds(microseconds);
        test::SettleNow();
        return failures.size();
    };
    for (size_t round = 0; round < 2; ++round) {
        failures.clear();
        Call(call, "first");
        EXPECT_EQ(failedAfter(0), 1u);
        for (const int64_t wait : {1, 2, 4, 8, 16}) {
            const size_t before = failures.size();
            // Checks both sides of the deadline. For a wait of 4 seconds, nothing happens after
            // 3,999,999 microseconds, and the resend fails one microsecond later.
            EXPECT_EQ(failedAfter(wait * kSecond - 1), before) << wait;
            EXPECT_EQ(failedAfter(1), before + 1) << wait;
        }
        // The sixth error in a row ends the call, and a call sent anew starts from a second.
        EXPECT_EQ(failures.back(), CallFailure::GaveUp);
    }

    // A resend that a new call has overtaken does not go out.
    Call(call, "first");
    test::SettleNow();
    server.Start();
    Call(call, "first");
    // Far longer than the overtaken resend's wait of one second, so it would have shown up as a
    // second request.
    failedAfter(60 * kSecond);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(replies, ElementsAre("reply one"));
}

TEST_F(ChannelTest, AReplyThatWaitedForDeliveryIsNotTakenForALaterCalls) {
    ServerCall call("one");
    Call(call, "first");
    // Lets the worker end without delivering anything, so the first reply is already queued when
    // the call is purged and sent anew.
    ASSERT_TRUE(engine::Thread::WaitForAll(30'000));
    call.Purge();
    Call(call, "second");
    Settle();
    EXPECT_THAT(replies, ElementsAre("reply two"));
}

TEST_F(ChannelTest, ASkippedCallStillGetsTheReplyUnderWay) {
    server.Stall("first");
    ServerCall call("one");
    Call(call, "first");
    Call(call, "second");
    // Waits for the second call to be turned away while the first is still stalled. Only then may
    // the server answer.
    test::DeliverUntil([&] { return !one.texts.empty(); });
    server.Release();
    Settle();
    EXPECT_THAT(replies, ElementsAre("reply one"));
}

TEST(RequestTextTest, MembersAreSortedAndALineFeedFollows) {
    EXPECT_EQ(RequestText("GameData.getGameData", {Json::nullValue}),
              "{\"id\":1,\"method\":\"GameData.getGameData\",\"params\":[null]}\n");
    // The amount does not fit in 32 bits, and must appear as a plain integer and not in exponent
    // form.
    EXPECT_EQ(ProfileRequestText("User.addCoin", {"7", int64_t{5'000'000'000}}),
              R"({"id":1,"jsonrpc":"2.0","method":"User.addCoin","params":["7",5000000000]})"
              "\n");
}

}  // namespace
}  // namespace slots
