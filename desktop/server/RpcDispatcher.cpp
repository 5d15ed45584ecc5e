/*
 * Parses a request, finds the method by its name, runs it and writes the reply. Errors are thrown
 * from any depth and become the reply's "error" in Answer.
 */
#include "server/RpcDispatcher.h"

#include "engine/system/Log.h"
#include "server/JsonText.h"
#include "server/RpcError.h"

namespace desktop {
namespace {

Json::Value Failure(RpcError::Code code, const char* message) {
    engine::LogFailure("server: %s", message);
    return JsonObject({{"code", code}, {"message", message}});
}

}  // namespace

std::string RpcDispatcher::Answer(const std::string& requestText) const {
    Json::Value reply = JsonObject({{"jsonrpc", "2.0"}, {"id", Json::nullValue}});
    try {
        const auto request = ParseJson(requestText);
        if (!request) throw RpcError(RpcError::kParseError, "the request is not JSON");
        // Set before the call, so that an error reply carries the id too. Text that does not
        // parse, or is not an object, is answered with a null id.
        if (request->isObject()) reply["id"] = (*request)["id"];
        Json::Value result = Call(*request);
        // Reached only when the call has returned, so a failed call leaves no result beside its
        // error.
        reply["result"] = std::move(result);
    } catch (const RpcError& error) {
        // This handler must stay ahead of the general one, which would replace the error's own
        // code with the internal one.
        reply["error"] = Failure(error.code(), error.what());
    } catch (const std::exception& error) {
        reply["error"] = Failure(RpcError::kInternalError, error.what());
    }
    return WriteJson(reply);
}

Json::Value RpcDispatcher::Call(const Json::Value& request) const {
    if (!request.isObject() || !request["method"].isString() || !request["params"].isArray()) {
        throw RpcError(RpcError::kInvalidRequest, "the request lacks its method or its params");
    }
    const std::string name = request["method"].asString();
    const auto method = methods_.find(name);
    if (method == methods_.end()) throw RpcError(RpcError::kMethodNotFound, "no method " + name);
    try {
        return method->second(Params(request["params"]));
    } catch (const RpcError& error) {
        // Keeps the code and puts the method in front: "User.addCoin: param 1 is not an integer".
        // Other exceptions pass through to Answer unchanged.
        throw RpcError(error.code(), name + ": " + error.what());
    }
}

}  // namespace desktop
