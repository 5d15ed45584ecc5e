#pragma once

#include <stdexcept>

namespace TVEJson {

// Bad syntax, a top value that is missing or of another kind, or a value linked twice.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing member, an index past the end, or a value of another kind.
class JsonNull : public JsonError {
public:
    using JsonError::JsonError;
};

}  // namespace TVEJson
