/*
 * Drives timers by a clock that the tests set by hand, while a worker thread decides which timers
 * are due. Tests therefore synchronize with the worker before they read the counter, either by a
 * marker timer that rings once its turn comes or by waiting for the worker to end. Timers meant
 * for the main thread are called later, from ProcessFiredNotifications.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVETimer.h"

namespace tolvane {
namespace {

using engine::Clock;

class Timers : public testing::Test {
protected:
    // A fixed starting time makes due times depend on the AdvanceSeconds calls alone.
    Timers() { Clock::SetSeconds(1000); }
    // The callbacks capture this fixture, so the worker must have ended before the counter and the
    // callback are destroyed.
    ~Timers() override { WaitForWorkerToEnd(); }

    static void WaitForWorkerToEnd() { EXPECT_TRUE(engine::Thread::WaitForAll(60'000)); }

    // Returns once the worker has looked at every older timer, since it takes them in order.
    static void WaitForPass() {
        std::promise<void> rung;
        // The handle is kept until the ring, because a timer whose handle is dropped does not
        // fire.
        const auto marker = TVETimer::setTimerWithDuration(
            0, [&] { rung.set_value(); }, false);
        rung.get_future().wait();
    }

    std::atomic<int> calls = 0;
    TVETimer::Callback count = [this] { ++calls; };
};

TEST_F(Timers, ARepeatingTimerFiresEachTimeItIsDueUntilItIsInvalidated) {
    const auto timer = TVETimer::setTimerWithDuration(5, count, /*repeat=*/true);
    // The steps add up to 4, 5, 9 and 10 seconds, so the timer of 5 seconds has fired 0, 1, 1 and
    // 2 times.
    for (const auto& [seconds, expected] : {std::pair{4, 0}, {1, 1}, {4, 1}, {1, 2}}) {
        Clock::AdvanceSeconds(seconds);
        WaitForPass();
        EXPECT_EQ(calls, expected);
    }
    timer->invalidate();
    Clock::AdvanceSeconds(5);
    // The worker can end now, since an invalidated repeating timer no longer keeps it busy.
    WaitForWorkerToEnd();
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, AMainThreadTimerWaitsForTheFrameAndNotAtAllIfItHasGoneByThen) {
    const auto kept = TVETimer::setTimerWithDurationInMainThread(0, count, false);
    const auto invalidated = TVETimer::setTimerWithDurationInMainThread(0, count, false);
    auto destroyed = TVETimer::setTimerWithDurationInMainThread(0, count, false);
    WaitForWorkerToEnd();
    // The worker is done with all three, yet nothing is called until the notifications are
    // processed.
    EXPECT_EQ(calls, 0);

    invalidated->invalidate();
    destroyed = nullptr;
    TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, APauseHoldsThemBack) {
    TVETimer::PauseTimer();
    auto dropped = TVETimer::setTimerWithDuration(0, count, false);
    const auto kept = TVETimer::setTimerWithDuration(0, count, false);
    // This wait is meant to run out: the worker does not end while paused timers are pending.
    EXPECT_FALSE(engine::Thread::WaitForAll(60));
    dropped = nullptr;
    TVETimer::ResumeTimer();
    WaitForWorkerToEnd();
    EXPECT_EQ(calls, 1);
}

// Each marker is added just as the one before has emptied the pool.
TEST_F(Timers, ATimerAddedWhileTheWorkerIsEndingStillFires) {
    // A marker that got lost as the worker ended would leave WaitForPass waiting forever; the
    // repetition gives that moment twenty chances.
    for (int i = 0; i < 20; ++i) WaitForPass();
}

}  // namespace
}  // namespace tolvane
