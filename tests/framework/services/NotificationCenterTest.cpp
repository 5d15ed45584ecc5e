/*
 * Tests the centre that queues notifications and hands them to observers when
 * ProcessFiredNotifications is called. Posting only adds to the queue, so a test posts first,
 * processes next and then compares the texts its callbacks gathered. The tests also cover timed
 * notifications, changes made from inside a callback, posts from other threads and callbacks that
 * throw.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/core/String.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/services/Observations.h"
#include "framework/services/TVENotificationCenter.h"
#include "support/LogRecorder.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

// The two Observations are declared after the list of received texts, so they are destroyed before
// it and their callbacks cannot outlive what they write to.
class NotificationCenter : public testing::Test {
protected:
    // A callback that notes who received which text.
    NotificationCallback Note(const std::string& who) {
        return [this, who](engine::Object* data) { received.push_back(who + TextOf(data)); };
    }

    TVENotificationCenter& center = *TVENotificationCenter::sharedNotificationCenter();
    std::vector<std::string> received;
    Observations first;
    Observations second;
};

TEST_F(NotificationCenter, DeliversInOrderOncePerObserverAndReplacesTheOldest) {
    first.Add("n", Note("a"));
    first.Add("n", Note("twice"));
    center.addObserver(this, Note("b"), "n", engine::MakeRef<engine::String>("-default"));
    Post("n", "1");
    Post("n", "2");
    // Replacing drops the oldest waiting notification, "1", and puts the new one at the end of the
    // queue. It carries no data, so a gets an empty text and b the default given when it was
    // added.
    center.postNotification("n", /*replace=*/true);
    EXPECT_THAT(received, ElementsAre());

    center.ProcessFiredNotifications();
    EXPECT_THAT(received, ElementsAre("a2", "b2", "a", "b-default"));
}

TEST_F(NotificationCenter, OneForLaterWaitsForTheClockAndComesInTheOrderOfItsTime) {
    engine::Clock::SetSeconds(1'000);
    const int64_t now = engine::Clock::Microseconds();
    first.Add("n", Note(""));
    const auto postAt = [&](int64_t later, const char* text) {
        center.postNotificationAt(now + later, "n", engine::MakeRef<engine::String>(text));
    };
    postAt(2, "c");
    postAt(1, "a");
    postAt(1, "b");
    Post("n", "now");
    center.ProcessFiredNotifications();
    // Three notifications are still waiting, but one whose time has not come does not count as
    // queued.
    EXPECT_FALSE(center.HasQueuedNotifications());

    engine::Clock::AdvanceMicroseconds(1);
    EXPECT_TRUE(center.HasQueuedNotifications());
    center.ProcessFiredNotifications();
    engine::Clock::AdvanceMicroseconds(1);
    center.ProcessFiredNotifications();
    // At +1 microsecond a and b come in the order they were posted, and c follows at +2 although
    // it was posted first.
    EXPECT_THAT(received, ElementsAre("now", "a", "b", "c"));
}

TEST_F(NotificationCenter, ChangesDuringDeliveryCountFromTheNextNotification) {
    Observations late;
    // Runs while "1" is being delivered. The second observer still gets that one after its
    // removal, and the late one does not.
    first.Add("n", [&] {
        first.Remove("n");
        second.Remove("n");
        late.Add("n", Note("late"));
        Post("n", "2");
    });
    second.Add("n", Note("removed"));
    Post("n", "1");

    center.ProcessFiredNotifications();
    EXPECT_THAT(received, ElementsAre("removed1"));
    // A post made during delivery is not part of the same run, so "2" needs this second call.
    center.ProcessFiredNotifications();
    EXPECT_THAT(received, ElementsAre("removed1", "late2"));
}

TEST_F(NotificationCenter, AnObserverDestroyedDuringDeliveryIsNotCalled) {
    auto doomed = std::make_unique<Observations>();
    // Unlike one that was merely removed, a destroyed observer must be skipped even for the
    // notification under way, since its callback is gone.
    first.Add("n", [&] { doomed.reset(); });
    doomed->Add("n", Note("doomed"));
    second.Add("n", Note("b"));
    Post("n");

    center.ProcessFiredNotifications();
    EXPECT_THAT(received, ElementsAre("b"));
}

TEST_F(NotificationCenter, LosesNothingThatWorkersPostAndReleasesUnobservedData) {
    first.Add("n", Note("a"));
    // Counted after the observer was added, so that only objects belonging to the notifications
    // can make a difference.
    const int objectsBefore = engine::Object::LiveCount();
    for (int worker = 0; worker < 4; ++worker) {
        engine::Thread::Detach([] {
            for (int i = 0; i < 100; ++i) Post(i % 2 ? "n" : "unobserved", "x");
        });
    }
    while (engine::Thread::RunningCount() > 0) center.ProcessFiredNotifications();
    // A worker may post its last notification after the loop's last pass and end before the loop
    // looks again, so one more pass is needed.
    center.ProcessFiredNotifications();

    // In each of the four workers the 50 odd values of i post to n, which makes 200. The even ones
    // go to a name without observers, and their data must be released all the same.
    EXPECT_EQ(received.size(), 200u);
    EXPECT_EQ(engine::Object::LiveCount(), objectsBefore);
}

TEST_F(NotificationCenter, AnObserverThatThrowsCostsNobodyElseANotification) {
    const test::LogRecorder log;
    first.Add("n", [] { throw std::runtime_error("bad reply"); });
    second.Add("n", Note("b"));
    Post("n", "1");
    Post("n", "2");

    center.ProcessFiredNotifications();
    // The first observer throws for both notifications. Each time the error is logged and delivery
    // goes on with the next observer.
    EXPECT_THAT(received, ElementsAre("b1", "b2"));
    EXPECT_TRUE(log.Contains("bad reply"));
}

}  // namespace
}  // namespace tolvane
