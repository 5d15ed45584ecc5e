#include "engine/system/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Interest {
    const NotificationObserver* observer;
    std::string name;
    std::function<void(Object*)> callback;
};

struct Registry {
    // Held during delivery, so that stopping waits for it; recursive, so that a callback can stop.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<Interest>> interests;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

void NotificationCenter::Post(const std::string& name, Object* data) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    for (const auto& interest : std::vector(registry.interests)) {
        const bool stopped = std::ranges::count(registry.interests, interest) == 0;
        if (!stopped && interest->name == name) interest->callback(data);
    }
}

void NotificationObserver::Observe(const std::string& name, std::function<void(Object*)> callback) {
    const std::lock_guard lock(TheRegistry().mutex);
    Stop();
    TheRegistry().interests.push_back(
        std::make_shared<Interest>(Interest{this, name, std::move(callback)}));
}

void NotificationObserver::Stop() {
    const std::lock_guard lock(TheRegistry().mutex);
    std::erase_if(TheRegistry().interests,
                  [this](const auto& interest) { return interest->observer == this; });
}

}  // namespace engine
