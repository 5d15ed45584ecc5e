#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/system/Mutex.h"

namespace tolvane {

// Receives the notification's data, which may be null and is only lent for the call.
using NotificationCallback = std::function<void(engine::Object* data)>;

struct TVENotificationObserver : engine::Object {
    const void* target = nullptr;  // Null once the target is gone.
    NotificationCallback callback;
    engine::Ref<engine::Object> defaultObject;
};

class TVENotificationObject {
public:
    TVENotificationObject(std::string name, engine::Ref<engine::Object> data)
        : name_(std::move(name)), data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    engine::Object* getData() const { return data_.get(); }
    void setData(engine::Ref<engine::Object> data) { data_ = std::move(data); }

private:
    std::string name_;
    engine::Ref<engine::Object> data_;
};

// Carries results from any thread to the main thread, which delivers them once a frame.
// Only posting is allowed off the main thread. Objects observe through an `Observations` member.
class TVENotificationCenter {
public:
    static TVENotificationCenter* sharedNotificationCenter();

    // A target observes a name at most once; a second registration changes nothing.
    void addObserver(const void* target, NotificationCallback callback, const std::string& name,
                     engine::Ref<engine::Object> defaultObject = nullptr);
    // The observer still receives a notification that is being delivered right now.
    void removeObserver(const void* target, const std::string& name);
    // For a target that is going away: it receives nothing more at all.
    void forgetTarget(const void* target);

    // With `replace`, the oldest queued notification of the same name is dropped.
    void postNotification(const std::string& name, engine::Ref<engine::Object> data,
                          bool replace = false);
    void postNotification(const std::string& name, bool replace = false);
    // Queued once the engine's clock has reached that time, in microseconds since the epoch.
    void postNotificationAt(int64_t microseconds, const std::string& name,
                            engine::Ref<engine::Object> data);

    // Not counting those whose time has not come.
    bool HasQueuedNotifications();
    // The earliest time of those, if there are any.
    std::optional<int64_t> NextTime();
    void ProcessFiredNotifications();

private:
    using Observers = std::vector<engine::Ref<TVENotificationObserver>>;

    struct Later {
        int64_t microseconds;
        TVENotificationObject notification;
    };

    void Deliver(const TVENotificationObject& notification);
    // With `queueMutex_` held.
    void QueueDueNotifications();

    std::map<std::string, Observers> observers_;
    Observers delivering_;
    engine::Mutex queueMutex_;
    std::vector<TVENotificationObject> queue_;
    std::vector<Later> later_;
};

// Shorthands for posting to the shared center, without data or with a text.
void Post(const std::string& name);
void Post(const std::string& name, std::string text);

// When the game tries again by itself after that many setbacks in a row, for `postNotificationAt`:
// a second after the first, then twice as long after each one, up to half a minute, so that a
// server in trouble is not flooded. What the player asks for goes at once instead.
int64_t RetryTime(int setbacksInARow);

}  // namespace tolvane
