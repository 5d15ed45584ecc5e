#include "framework/services/TVETimerPool.h"

#include <algorithm>
#include <thread>

#include "Notifications.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"

namespace tolvane {
namespace {

// The clock may be set or moved at any moment, so the worker cannot sleep until a due time.
constexpr std::chrono::milliseconds kSleepBetweenPasses{25};

}  // namespace

TVETimerPool::TVETimerPool() {
    observations_.Add(notification::kProcessInMainThread, [](engine::Object* data) {
        if (auto* alarm = dynamic_cast<Alarm*>(data)) alarm->Ring();
    });
}

TVETimerPool* TVETimerPool::GetTimerPool() {
    static auto* pool = new TVETimerPool;
    return pool;
}

void TVETimerPool::AddToPool(engine::Ref<Alarm> alarm) {
    const engine::Lock lock(mutex_);
    if (std::ranges::count(alarms_, alarm) == 0) alarms_.push_back(std::move(alarm));
    if (!working_) working_ = engine::Thread::Detach([this] { Work(); });
}

// A pass works on alarms that it has taken out of the pool, so that their callbacks can add more.
void TVETimerPool::Work() {
    for (;;) {
        const auto now = static_cast<double>(engine::Clock::Seconds());
        Alarms waiting;
        for (const engine::Ref<Alarm>& alarm : TakeAlarms()) {
            const bool finished = alarm->IsInvalidated() || (!paused_ && alarm->RingIfDue(now));
            if (!finished) waiting.push_back(alarm);
        }
        if (!PutBack(std::move(waiting))) return;
        std::this_thread::sleep_for(kSleepBetweenPasses);
    }
}

TVETimerPool::Alarms TVETimerPool::TakeAlarms() {
    const engine::Lock lock(mutex_);
    return std::exchange(alarms_, {});
}

bool TVETimerPool::PutBack(Alarms waiting) {
    const engine::Lock lock(mutex_);
    for (engine::Ref<Alarm>& added : alarms_) {
        if (std::ranges::count(waiting, added) == 0) waiting.push_back(std::move(added));
    }
    alarms_ = std::move(waiting);
    working_ = !alarms_.empty();
    return working_;
}

}  // namespace tolvane
