/*
 * Guards a set of names shared by the whole process with one mutex. Inserting a name is also the
 * test for it, so two threads can never both claim one.
 */
#include "framework/transport/TVEDataConnectionContainer.h"

namespace tolvane {

TVEDataConnectionContainer* TVEDataConnectionContainer::sharedTVEDataConnections() {
    // Never deleted, so a worker still running at process exit finds it intact.
    static auto* container = new TVEDataConnectionContainer;
    return container;
}

bool TVEDataConnectionContainer::SetCurrentTVEDataConnections(const std::string& name) {
    const engine::Lock lock(mutex_);
    return names_.insert(name).second;
}

bool TVEDataConnectionContainer::CheckCurrentTVEDataConnections(const std::string& name) {
    const engine::Lock lock(mutex_);
    return names_.contains(name);
}

void TVEDataConnectionContainer::RemoveCurrentTVEDataConnections(const std::string& name) {
    const engine::Lock lock(mutex_);
    names_.erase(name);
}

}  // namespace tolvane
