/*
 * Queues named notifications under a mutex and hands them to callbacks in a later step. Posting
 * appends to `queue_` or, with a time, to `later_`; `ProcessFiredNotifications` adds what is due,
 * takes the whole queue and passes each entry to `Deliver`, which finds the observers by name. The
 * mutex covers only the two queues. `observers_` and `delivering_` are used without it, so
 * registering, removing and delivering must stay on one thread.
 */
#include "framework/services/TVENotificationCenter.h"

#include <algorithm>

#include "engine/core/String.h"
#include "engine/system/Clock.h"
#include "engine/system/Guarded.h"
#include "engine/system/Log.h"

namespace tolvane {

using engine::Object;
using engine::Ref;

namespace {

auto HasTarget(const void* target) {
    return [target](const Ref<TVENotificationObserver>& each) { return each->target == target; };
}

}  // namespace

TVENotificationCenter* TVENotificationCenter::sharedNotificationCenter() {
    // Allocated once and not destroyed at exit, so an `Observations` that ends during shutdown can
    // still reach it.
    static auto* center = new TVENotificationCenter;
    return center;
}

void TVENotificationCenter::addObserver(const void* target, NotificationCallback callback,
                                        const std::string& name, Ref<Object> defaultObject) {
    Observers& observers = observers_[name];
    if (std::ranges::any_of(observers, HasTarget(target))) return;

    auto observer = engine::MakeRef<TVENotificationObserver>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->defaultObject = std::move(defaultObject);
    observers.push_back(std::move(observer));
}

void TVENotificationCenter::removeObserver(const void* target, const std::string& name) {
    const auto entry = observers_.find(name);
    if (entry == observers_.end()) return;

    Observers& observers = entry->second;
    for (size_t i = 0; i < observers.size(); ++i) {
        engine::Log("\n\n\n Remove %s\n\n\n", name.c_str());
    }
    std::erase_if(observers, HasTarget(target));
    if (observers.empty()) observers_.erase(entry);
}

void TVENotificationCenter::forgetTarget(const void* target) {
    for (auto& [name, observers] : observers_) std::erase_if(observers, HasTarget(target));
    std::erase_if(observers_, [](const auto& entry) { return entry.second.empty(); });
    // `Deliver` walks a copy of the list, so erasing from `observers_` alone would not stop it.
    // The copy refers to the same observer objects, and it skips those whose target is null.
    for (const auto& observer : delivering_) {
        if (observer->target == target) observer->target = nullptr;
    }
}

void TVENotificationCenter::postNotification(const std::string& name, Ref<Object> data,
                                             bool replace) {
    TVENotificationObject notification(name, std::move(data));
    const engine::Lock lock(queueMutex_);
    // The new notification goes to the back, not into the old one's place: with A and B queued,
    // posting A again leaves B, A. Entries in `later_` are not searched.
    if (replace) {
        const auto queued = std::ranges::find(queue_, name, &TVENotificationObject::name);
        if (queued != queue_.end()) queue_.erase(queued);
    }
    queue_.push_back(std::move(notification));
}

void TVENotificationCenter::postNotification(const std::string& name, bool replace) {
    postNotification(name, nullptr, replace);
}

void TVENotificationCenter::postNotificationAt(int64_t microseconds, const std::string& name,
                                               Ref<Object> data) {
    const engine::Lock lock(queueMutex_);
    later_.push_back({microseconds, TVENotificationObject(name, std::move(data))});
}

// In the order of their times, and of their posting for the same time.
void TVENotificationCenter::QueueDueNotifications() {
    if (later_.empty()) return;
    // Sorting brings the due entries to the front, so one cut splits the list. At time 50, entries
    // for 70, 20 and 50 become 20, 50, 70, and the first two are queued, since an equal time
    // counts as due.
    std::ranges::stable_sort(later_, {}, &Later::microseconds);
    const int64_t now = engine::Clock::Microseconds();
    const auto due =
        std::ranges::find_if(later_, [now](const Later& each) { return each.microseconds > now; });
    for (auto each = later_.begin(); each != due; ++each) {
        queue_.push_back(std::move(each->notification));
    }
    later_.erase(later_.begin(), due);
}

bool TVENotificationCenter::HasQueuedNotifications() {
    const engine::Lock lock(queueMutex_);
    // Moved first, so that a notification whose time has just come is counted.
    QueueDueNotifications();
    return !queue_.empty();
}

std::optional<int64_t> TVENotificationCenter::NextTime() {
    const engine::Lock lock(queueMutex_);
    if (later_.empty()) return std::nullopt;
    // Posting appends without sorting, so the earliest entry can be anywhere in the list.
    return std::ranges::min(later_, {}, &Later::microseconds).microseconds;
}

void TVENotificationCenter::ProcessFiredNotifications() {
    std::vector<TVENotificationObject> fired;
    {
        const engine::Lock lock(queueMutex_);
        QueueDueNotifications();
        // Taking the whole queue lets the lock go before any callback runs, so a callback can post
        // without blocking on it. What it posts lands in the emptied queue and waits for the next
        // call.
        fired.swap(queue_);
    }
    for (TVENotificationObject& notification : fired) {
        Deliver(notification);
        // Lets go of the data once its observers are done, instead of holding it until the whole
        // batch is delivered.
        notification.setData(nullptr);
    }
}

void TVENotificationCenter::Deliver(const TVENotificationObject& notification) {
    const auto entry = observers_.find(notification.name());
    if (entry == observers_.end()) return;

    // A copy, because a callback may add or remove observers of this very name and so change the
    // list during the loop. An observer added meanwhile waits for the next notification. The
    // copied references also keep a callback alive while it unregisters itself.
    delivering_ = entry->second;
    for (const auto& observer : delivering_) {
        if (!observer->target) continue;
        engine::Log("\n\n\n%s\n\n\n", notification.name().c_str());
        Object* data = notification.getData();
        // What is still to be delivered may be the end of a spin, or a reply that a screen awaits.
        engine::Guarded(notification.name().c_str(),
                        [&] { observer->callback(data ? data : observer->defaultObject.get()); });
    }
    delivering_.clear();
}

void Post(const std::string& name) {
    TVENotificationCenter::sharedNotificationCenter()->postNotification(name);
}

void Post(const std::string& name, std::string text) {
    TVENotificationCenter::sharedNotificationCenter()->postNotification(
        name, engine::MakeRef<engine::String>(std::move(text)));
}

int64_t RetryTime(int setbacksInARow) {
    constexpr int64_t kFirstWait = engine::Clock::kMicrosecondsPerSecond;
    constexpr int64_t kLongestWait = 30 * engine::Clock::kMicrosecondsPerSecond;
    constexpr int kDoublingsToLongestWait = 5;
    // Setbacks 1 to 5 wait 1, 2, 4, 8 and 16 seconds; from the sixth on, 32 seconds are cut to 30.
    // Limiting the shift keeps a long row of setbacks from overflowing, and a count of 0 waits as
    // long as 1.
    const int doublings = std::clamp(setbacksInARow - 1, 0, kDoublingsToLongestWait);
    return engine::Clock::Microseconds() + std::min(kFirstWait << doublings, kLongestWait);
}

}  // namespace tolvane
