#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/system/Mutex.h"

namespace engine {

// The engine's own notification center. It has no queue: observers run at once, on the thread
// that posts, and may add and remove observers as they do.
class NotificationCenter {
public:
    using Callback = std::function<void(Object* data)>;

    static NotificationCenter* sharedNotificationCenter();

    // A target observes a name at most once; a second registration changes nothing.
    void addObserver(const void* target, Callback callback, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    void postNotification(const std::string& name, Object* data = nullptr);

private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
    };

    std::vector<Callback> CallbacksOf(const std::string& name);

    Mutex mutex_;
    std::vector<Observer> observers_;
};

}  // namespace engine
