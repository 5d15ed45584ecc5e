#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>

#include "server/Params.h"

namespace desktop {

// Turns the text of a JSON-RPC request into the text of its reply.
class RpcDispatcher {
public:
    using Method = std::function<Json::Value(const Params&)>;

    void Add(const std::string& name, Method method) { methods_[name] = std::move(method); }

    // For a method that takes what it works on as its first argument.
    template <typename State>
    void Add(const std::string& name, Json::Value (*method)(State&, const Params&), State& state) {
        Add(name, std::bind_front(method, std::ref(state)));
    }

    // Whatever goes wrong is logged and comes back as the reply's "error".
    std::string Answer(const std::string& requestText) const;

private:
    Json::Value Call(const Json::Value& request) const;

    std::map<std::string, Method> methods_;
};

}  // namespace desktop
