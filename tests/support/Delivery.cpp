/*
 * Pumps the notification center from the test's own thread until a condition holds, all work is
 * done, or delayed notifications have had their time.
 */
#include "support/Delivery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/String.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
// A reply's handler may post a notification whose handler sends the next request.
constexpr int kQuietFrames = 4;

}  // namespace

void DeliverUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        // On failure this leaves only this function, and the calling test runs on.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "It never came to that";
        std::this_thread::sleep_for(200us);
        tolvane::TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }
}

void SettleNow() {
    int quietFrames = 0;
    DeliverUntil([&] {
        // Counted before the wait, so a worker that ends during it still starts the count anew,
        // and what it posted is delivered first.
        quietFrames = engine::Thread::RunningCount() == 0 ? quietFrames + 1 : 0;
        engine::Thread::WaitForAll(100);
        return quietFrames > kQuietFrames;
    });
}

void Settle() {
    auto* center = tolvane::TVENotificationCenter::sharedNotificationCenter();
    for (SettleNow(); const auto next = center->NextTime(); SettleNow()) {
        engine::Clock::AdvanceMicroseconds(
            std::max<int64_t>(*next - engine::Clock::Microseconds(), 0));
    }
}

Inbox::Inbox(const std::string& name) {
    observations_.Add(name,
                      [this](engine::Object* data) { texts.push_back(engine::TextOf(data)); });
}

}  // namespace test
