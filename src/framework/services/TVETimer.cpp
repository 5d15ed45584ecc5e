/*
 * Sets up an alarm with its due time and flags and then shares it with the pool, whose worker
 * watches for the moment to ring it. Holding back is one flag of the pool, not a state of a single
 * timer.
 */
#include "framework/services/TVETimer.h"

#include "engine/system/Clock.h"
#include "framework/services/TVETimerPool.h"

namespace tolvane {

engine::Ref<TVETimer> TVETimer::setTimerWithDuration(double seconds, Callback callback,
                                                     bool repeat) {
    auto timer = engine::MakeRef<TVETimer>(std::move(callback));
    timer->initTimerWithDuration(seconds, repeat);
    return timer;
}

engine::Ref<TVETimer> TVETimer::setTimerWithDurationInMainThread(double seconds, Callback callback,
                                                                 bool repeat) {
    auto timer = engine::MakeRef<TVETimer>(std::move(callback));
    timer->initTimerWithDuration(seconds, repeat, /*onMainThread=*/true);
    return timer;
}

void TVETimer::PauseTimer() { TVETimerPool::GetTimerPool()->SetPaused(true); }

void TVETimer::ResumeTimer() { TVETimerPool::GetTimerPool()->SetPaused(false); }

// The alarm joins the pool last: the worker may look at it at once and must not meet a due time or
// flags that are still unset.
void TVETimer::initTimerWithDuration(double seconds, bool repeat, bool onMainThread) {
    setDuration(seconds);
    setTimerTime(seconds);
    setCanRepeate(repeat);
    setCanCallInMainThread(onMainThread);
    setCanInvalidate(false);
    TVETimerPool::GetTimerPool()->AddToPool(alarm_);
}

// With the clock at 1000, 5 seconds make it due at 1005. The stored duration is left alone.
void TVETimer::setTimerTime(double seconds) { setDurationTime(engine::Clock::Seconds() + seconds); }

}  // namespace tolvane
