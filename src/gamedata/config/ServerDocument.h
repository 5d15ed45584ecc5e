#pragma once

#include <memory>
#include <string>

#include "gamedata/config/Table.h"

namespace TVEJson {
class Root;
}

namespace slots {

// The last good reply to one request, parsed once and kept for the queries.
class ServerDocument {
public:
    // `bodyName` is the member of the reply's "result" that holds the document.
    explicit ServerDocument(const char* bodyName) : bodyName_(bodyName) {}

    // Both throw `TVEJson::JsonError`: for a reply without the body, which then replaces nothing,
    // and before any reply has been read.
    void Read(const std::string& reply);
    Row Body() const;

private:
    const char* bodyName_;
    std::shared_ptr<const TVEJson::Root> root_;
};

// The "result" object of a parsed reply.
Row ResultOf(const TVEJson::Root& reply);

}  // namespace slots
