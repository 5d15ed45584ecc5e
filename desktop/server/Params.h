#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace desktop {

// The "params" array of a call. Asking for one that is missing or of another kind throws
// `RpcError`.
class Params {
public:
    explicit Params(const Json::Value& values) : values_(values) {}

    // Refuses the call unless `holds`.
    static void Require(bool holds, const std::string& complaint);

    // The id of the player, which most calls start with.
    std::string User() const { return Name(0); }
    std::string Text(int index) const;
    // A text that is not empty.
    std::string Name(int index) const;
    // Empty for null.
    std::string OptionalText(int index) const;
    int64_t Integer(int index) const;
    const Json::Value& Object(int index) const;
    const Json::Value& Texts(int index) const;

private:
    using KindTest = bool (Json::Value::*)() const;

    const Json::Value& Get(int index, KindTest isOfKind, const char* kind) const;

    const Json::Value& values_;
};

bool IsListOfTexts(const Json::Value& value);

}  // namespace desktop
