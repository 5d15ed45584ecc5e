/*
 * Checks how a request's outcome comes back as a notification, for named connections and for
 * one-shot clients, against a local test server. A test sends texts whose replies the fixture has
 * set up, and its listeners put what they are told into one shared list. Outcomes() ends each
 * round: it waits for the threads, delivers the fired notifications and hands the list over.
 */
#include <gmock/gmock.h>

#include "engine/core/String.h"
#include "engine/system/Thread.h"
#include "framework/services/Observations.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/transport/HttpClient.h"
#include "framework/transport/TVEDataConnection.h"
#include "framework/transport/TVEHTTPClient.h"
#include "support/TestServer.h"

namespace tolvane {
namespace {

using test::Fault;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RequestConnections : public testing::Test {
protected:
    RequestConnections() {
        server.ReplyWith("ping", "pong");
        server.Break("broken", Fault::ServerError);
        server.Break("mute", Fault::EmptyReply);
        // One character more than the longest reply allowed, so the client has to report an error
        // for it.
        server.ReplyWith("endless", std::string(Json::Rpc::HttpClient::kLongestReply + 1, '{'));
    }

    void Listen(const std::string& name) {
        observations.Add(name, [this](engine::Object* data) { heard.push_back(TextOf(data)); });
    }

    engine::Ref<TVEDataConnection> Send(const std::string& text) {
        auto connection = TVEDataConnection::SendDataToServer(url, text, "name");
        // A refused request gives a null connection, which has no notification to listen to.
        if (connection) Listen(connection->NotificationName());
        return connection;
    }

    std::vector<std::string> Outcomes() {
        // The threads have to end before the notifications are processed, or a late outcome would
        // be missing from the list.
        EXPECT_TRUE(engine::Thread::WaitForAll(60'000));
        TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        // Leaves the list empty, so the next call returns new outcomes only.
        return std::exchange(heard, {});
    }

    test::TestServer server;
    std::string url = server.url() + "/server.php";
    Observations observations;
    std::vector<std::string> heard;
};

TEST_F(RequestConnections, EveryOutcomeIsReportedAndFreesTheName) {
    const std::pair<const char*, const char*> cases[] = {{"broken", "DC_SEND_ERROR"},
                                                         {"mute", "DC_RESPONSE_ERROR"},
                                                         {"ping", "pong"},
                                                         {"ping", "pong"}};
    // Each pass uses the same connection name, so a Send() that succeeds shows that the outcome
    // before it freed the name. The second "ping" shows this for a success.
    for (const auto& [text, outcome] : cases) {
        EXPECT_TRUE(Send(text));
        EXPECT_THAT(Outcomes(), ElementsAre(outcome));
    }
}

TEST_F(RequestConnections, ANameInFlightIsRefusedUntilItsRequestTimesOut) {
    server.Stall("ping slowly");
    const auto slow = Send("ping slowly");
    // The first request has to be under way, or the refusal below would prove nothing.
    ASSERT_TRUE(server.WaitForRequests("slowly"));
    EXPECT_FALSE(Send("ping"));

    slow->setTimeOutRequest();
    EXPECT_TRUE(Send("ping"));
    server.Release();
    // Two outcomes, not three: the stalled reply, let go by Release(), is not reported after the
    // timeout.
    EXPECT_THAT(Outcomes(), ElementsAre("DC_RESPONSE_TIMEOUT", "pong"));
}

TEST_F(RequestConnections, OneShotClientsRunSideBySide) {
    Listen("reply");
    for (const char* text : {"ping", "broken", "ping", "endless"}) {
        TVEHTTPClient::SendDataToServer(url, "Parrot/1.0", text, "reply");
    }
    // This URL is not HTTP and gives the third "ERROR", next to those of "broken" and "endless".
    TVEHTTPClient::SendDataToServer("file:///etc/hostname", "", "reply");
    EXPECT_THAT(Outcomes(), UnorderedElementsAre("pong", "pong", "ERROR", "ERROR", "ERROR"));
}

}  // namespace
}  // namespace tolvane
