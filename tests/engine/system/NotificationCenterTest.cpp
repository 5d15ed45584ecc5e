/*
 * Checks that a posted notification reaches its observers at once and that an observer which is
 * stopped or destroyed, even from within a callback, hears nothing more.
 */
#include <gmock/gmock.h>

#include <memory>

#include "engine/core/String.h"
#include "engine/system/NotificationCenter.h"

namespace engine {
namespace {

TEST(EngineNotifications, ArriveAtOnceButNeverAfterTheObserverHasStopped) {
    std::vector<std::string> received;
    NotificationObserver once;
    auto doomed = std::make_unique<NotificationObserver>();
    // This ends both observers while Post is still calling them, so Post has to cope with
    // observers vanishing in mid-walk.
    once.Observe("image", [&](Object* data) {
        once.Stop();
        doomed.reset();
        received.push_back(TextOf(data));
    });
    doomed->Observe("image", [&](Object*) { received.push_back("doomed"); });

    String path("a.png");
    NotificationCenter::Post("other");
    NotificationCenter::Post("image", &path);
    NotificationCenter::Post("image", &path);
    EXPECT_THAT(received, testing::ElementsAre("a.png"));
}

}  // namespace
}  // namespace engine
