#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "framework/services/Alarm.h"

namespace tolvane {

// Calls back after a number of whole seconds, once or repeatedly, for as long as somebody holds it.
// Once `invalidate` or the destructor has returned, the callback is neither running nor called.
// Dormant: the game builds none today: it counts frames and reads the clock instead; a call due
// after whole seconds, off the frame loop, would create one.
class TVETimer : public engine::Object {
public:
    using Callback = std::function<void()>;

    explicit TVETimer(Callback callback) : alarm_(engine::MakeRef<Alarm>(std::move(callback))) {}
    ~TVETimer() override { invalidate(); }

    // This one calls back on the pool's thread.
    [[nodiscard]] static engine::Ref<TVETimer> setTimerWithDuration(double seconds,
                                                                    Callback callback, bool repeat);
    [[nodiscard]] static engine::Ref<TVETimer> setTimerWithDurationInMainThread(double seconds,
                                                                                Callback callback,
                                                                                bool repeat);
    // These hold back and let go every timer.
    static void PauseTimer();
    static void ResumeTimer();

    void initTimerWithDuration(double seconds, bool repeat, bool onMainThread = false);
    // Makes the timer due that many seconds from now.
    void setTimerTime(double seconds);
    void invalidate() { alarm_->SetInvalidated(true); }
    void process() { alarm_->Ring(); }
    bool processCompleted(double now) { return engine::Ref(alarm_)->RingIfDue(now); }

    // The "duration time" is the due time, in seconds since 1970.
    double getDurationTime() const { return alarm_->dueTime; }
    void setDurationTime(double time) { alarm_->dueTime = time; }
    double getDuration() const { return alarm_->duration; }
    void setDuration(double seconds) { alarm_->duration = seconds; }
    // Whether it fires again after each duration ("Repeate" as the name has always been spelled).
    bool getCanRepeate() const { return alarm_->repeats; }
    void setCanRepeate(bool repeat) { alarm_->repeats = repeat; }
    bool getCanInvalidate() const { return alarm_->IsInvalidated(); }
    void setCanInvalidate(bool invalidated) { alarm_->SetInvalidated(invalidated); }
    bool getCanCallInMainThread() const { return alarm_->onMainThread; }
    void setCanCallInMainThread(bool onMainThread) { alarm_->onMainThread = onMainThread; }

private:
    engine::Ref<Alarm> alarm_;
};

}  // namespace tolvane
