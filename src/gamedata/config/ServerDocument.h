#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gamedata/config/Table.h"

namespace TVEJson {
class Root;
}

namespace slots {

// One reply of the game server, parsed once. Copies share the parsed tree.
class ServerDocument {
public:
    // A document that has not arrived.
    ServerDocument() = default;
    // Throws `TVEJson::JsonError` for a text that is not JSON.
    explicit ServerDocument(const std::string& reply);

    bool HasArrived() const { return root_ != nullptr; }
    // The reply's "result" object; throws when there is none.
    Row Result() const;

private:
    std::shared_ptr<const TVEJson::Root> root_;
};

// Runs `read` and says whether it got through. A JSON error ends it, and is logged with `what`.
bool TryReading(const char* what, const std::function<void()>& read);

}  // namespace slots
