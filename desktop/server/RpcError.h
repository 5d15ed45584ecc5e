#pragma once

#include <stdexcept>
#include <string>

namespace desktop {

// Ends a call with a JSON-RPC error in place of its result.
class RpcError : public std::runtime_error {
public:
    enum Code {
        kParseError = -32700,
        kInvalidRequest = -32600,
        kMethodNotFound = -32601,
        kInvalidParams = -32602,
        kInternalError = -32603,
    };

    RpcError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}

    Code code() const { return code_; }

private:
    Code code_;
};

}  // namespace desktop
