/*
 * Rings a timer's callback when it is due, on the calling thread or by posting the alarm for the
 * main thread; one mutex keeps ringing and invalidation apart.
 */
#include "framework/services/Alarm.h"

#include "Notifications.h"
#include "framework/services/TVENotificationCenter.h"

namespace tolvane {

void Alarm::Ring() {
    // The callback may drop the last other reference; this one outlives the lock below.
    const engine::Ref<Alarm> keepAlive(this);
    const std::lock_guard lock(ringing_);
    if (invalidated_) return;
    // Set before the callback, which therefore already sees the alarm as finished.
    if (!repeats) invalidated_ = true;
    if (callback_) callback_();
}

bool Alarm::RingIfDue(double now) {
    if (dueTime > now) return false;
    if (invalidated_) return true;

    // Counted from now, so missed rings are not made up: due at 10, noticed at 12, with a duration
    // of 5, it is next due at 17.
    if (repeats) dueTime = now + duration;
    if (onMainThread) {
        TVENotificationCenter::sharedNotificationCenter()->postNotification(
            notification::kProcessInMainThread, engine::Ref<Alarm>(this));
    } else {
        Ring();
    }
    return !repeats;
}

void Alarm::SetInvalidated(bool invalidated) {
    const std::lock_guard lock(ringing_);
    invalidated_ = invalidated;
}

}  // namespace tolvane
