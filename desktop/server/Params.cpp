/*
 * Checks a call's parameters as they are read, so that a method can use what it gets without
 * testing the kind again. A failed check goes through Require, whose RpcError ends the method and
 * travels up to the dispatcher.
 */
#include "server/Params.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "server/RpcError.h"

namespace desktop {

void Params::Require(bool holds, const std::string& complaint) {
    if (!holds) throw RpcError(RpcError::kInvalidParams, complaint);
}

std::string Params::Text(int index) const {
    return Get(index, &Json::Value::isString, "a text").asString();
}

std::string Params::Name(int index) const {
    std::string name = Text(index);
    Require(!name.empty(), engine::Format("param %d is empty", index));
    return name;
}

std::string Params::OptionalText(int index) const {
    // Reading past the end of the list gives null, so a text that was left out counts as empty
    // too.
    return values_[index].isNull() ? std::string() : Text(index);
}

int64_t Params::Integer(int index) const {
    // A number such as 5.0 passes, since it is whole; 5.5 does not.
    return Get(index, &Json::Value::isInt64, "an integer").asInt64();
}

const Json::Value& Params::Object(int index) const {
    return Get(index, &Json::Value::isObject, "an object");
}

const Json::Value& Params::Texts(int index) const {
    Require(IsListOfTexts(values_[index]), engine::Format("param %d is not a list", index));
    return values_[index];
}

const Json::Value& Params::Get(int index, KindTest isOfKind, const char* kind) const {
    const Json::Value& value = values_[index];
    Require((value.*isOfKind)(), engine::Format("param %d is not %s", index, kind));
    return value;
}

bool IsListOfTexts(const Json::Value& value) {
    // An empty list passes.
    return value.isArray() && std::all_of(value.begin(), value.end(),
                                          [](const Json::Value& item) { return item.isString(); });
}

}  // namespace desktop
