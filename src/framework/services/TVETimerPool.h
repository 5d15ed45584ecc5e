#pragma once

#include <atomic>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/system/Mutex.h"
#include "framework/services/Alarm.h"
#include "framework/services/Observations.h"

namespace tolvane {

// Runs every timer from one worker, which exists only while there are timers. Any thread may use
// the pool once the main thread has.
// Dormant: the game builds none today: it starts with the first `TVETimer`.
class TVETimerPool : public engine::Object {
public:
    static TVETimerPool* GetTimerPool();

    void AddToPool(engine::Ref<Alarm> alarm);
    void SetPaused(bool paused) { paused_ = paused; }

private:
    using Alarms = std::vector<engine::Ref<Alarm>>;

    TVETimerPool();

    void Work();
    Alarms TakeAlarms();
    // Returns false, and counts the worker as ended, when there is nothing left to wait for.
    bool PutBack(Alarms waiting);

    engine::Mutex mutex_;
    Alarms alarms_;
    bool working_ = false;
    std::atomic<bool> paused_ = false;
    Observations observations_;
};

}  // namespace tolvane
