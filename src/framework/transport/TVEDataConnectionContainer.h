#pragma once

#include <set>
#include <string>

#include "engine/system/Mutex.h"

namespace tolvane {

// The response names of the `TVEDataConnection` requests in flight. Any thread may use it.
class TVEDataConnectionContainer {
public:
    static TVEDataConnectionContainer* sharedTVEDataConnections();

    // False when the name was in flight already.
    bool SetCurrentTVEDataConnections(const std::string& name);
    bool CheckCurrentTVEDataConnections(const std::string& name);
    void RemoveCurrentTVEDataConnections(const std::string& name);

private:
    engine::Mutex mutex_;
    std::set<std::string> names_;
};

}  // namespace tolvane
