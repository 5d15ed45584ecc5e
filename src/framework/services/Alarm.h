#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "engine/core/Object.h"

namespace tolvane {

// The side of a `TVETimer` that the pool holds, and which may therefore outlive the timer.
// Times are in seconds, due times since 1970.
class Alarm : public engine::Object {
public:
    explicit Alarm(std::function<void()> callback) : callback_(std::move(callback)) {}

    // Calls back now, unless invalidated. An alarm that does not repeat is invalidated by it.
    void Ring();
    // Rings, here or in the main thread's next frame, when the time has come.
    // Returns whether the alarm is finished with.
    bool RingIfDue(double now);

    bool IsInvalidated() const { return invalidated_; }
    // Waits for a callback that is running on another thread.
    void SetInvalidated(bool invalidated);

    std::atomic<double> dueTime = 0;
    std::atomic<double> duration = 0;
    std::atomic<bool> repeats = false;
    std::atomic<bool> onMainThread = false;

private:
    std::function<void()> callback_;
    std::recursive_mutex ringing_;  // Recursive, since the callback may end its own timer.
    std::atomic<bool> invalidated_ = false;
};

}  // namespace tolvane
