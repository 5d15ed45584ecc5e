#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace tolvane {

// The notifications that its owner observes. They end with it, so no callback outlives the owner.
class Observations {
public:
    Observations() = default;
    Observations(const Observations&) = delete;
    Observations& operator=(const Observations&) = delete;
    ~Observations() { Clear(); }

    // Observing a name that is already observed changes nothing.
    void Add(const std::string& name, std::function<void(engine::Object* data)> callback);
    void Add(const std::string& name, std::function<void()> callback);
    void Remove(const std::string& name);
    // Unlike `Remove`, this also holds back a notification that is being delivered right now.
    void Clear();
};

}  // namespace tolvane
