#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;

// The engine's own notifications. Unlike the framework's they are not queued: every observer has
// run, on the posting thread, when `Post` returns.
class NotificationCenter {
public:
    // The data may be null and is only lent to the observers.
    static void Post(const std::string& name, Object* data = nullptr);
};

// Its owner's interest in one of the engine's notifications. Once `Stop` or the destructor has
// returned, the callback is not running on another thread and is never called again.
class NotificationObserver {
public:
    NotificationObserver() = default;
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;
    ~NotificationObserver() { Stop(); }

    // Replaces what was observed before. The callback may itself call `Stop`.
    void Observe(const std::string& name, std::function<void(Object* data)> callback);
    void Stop();
};

}  // namespace engine
