/*
 * Registers callbacks with the shared notification center under this object's own address, which
 * is the key by which one name or all of them can be ended later. The object must therefore stay
 * at one address while it observes.
 */
#include "framework/services/Observations.h"

#include "framework/services/TVENotificationCenter.h"

namespace tolvane {

void Observations::Add(const std::string& name, std::function<void(engine::Object*)> callback) {
    TVENotificationCenter::sharedNotificationCenter()->addObserver(this, std::move(callback), name);
}

void Observations::Add(const std::string& name, std::function<void()> callback) {
    Add(name, [callback = std::move(callback)](engine::Object*) { callback(); });
}

void Observations::Remove(const std::string& name) {
    TVENotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
}

void Observations::Clear() {
    TVENotificationCenter::sharedNotificationCenter()->forgetTarget(this);
}

}  // namespace tolvane
