#include "engine/system/NotificationCenter.h"

namespace engine {

NotificationCenter* NotificationCenter::sharedNotificationCenter() {
    static auto* center = new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(const void* target, Callback callback,
                                     const std::string& name) {
    const Lock lock(mutex_);
    for (const Observer& observer : observers_) {
        if (observer.target == target && observer.name == name) return;
    }
    observers_.push_back({target, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    const Lock lock(mutex_);
    std::erase_if(observers_, [&](const Observer& observer) {
        return observer.target == target && observer.name == name;
    });
}

void NotificationCenter::postNotification(const std::string& name, Object* data) {
    for (const Callback& callback : CallbacksOf(name)) callback(data);
}

std::vector<NotificationCenter::Callback> NotificationCenter::CallbacksOf(const std::string& name) {
    const Lock lock(mutex_);
    std::vector<Callback> callbacks;
    for (const Observer& observer : observers_) {
        if (observer.name == name) callbacks.push_back(observer.callback);
    }
    return callbacks;
}

}  // namespace engine
