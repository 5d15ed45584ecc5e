#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "framework/services/TVEString.h"

namespace Json {
class Value;
}

namespace tolvane {

// Turns JSON into the engine's dictionaries and arrays, and back. Every scalar becomes a
// `TVEString`: true is "1", 2.5 is "2.500000", and a string keeps its JSON escapes. A null becomes
// an empty dictionary. Members arrive sorted by name.
class TVEJSONParser {
public:
    // Null when the text is not JSON. Comments are allowed.
    static engine::Ref<engine::Object> ParseData(const std::string& text);
    // Null also when the top value is of another kind.
    static engine::Ref<engine::Dictionary> ParseDictionary(const std::string& text);

    // Compact JSON; empty, with a log line, when the tree holds anything that JSON cannot say.
    static std::string GetJsonString(const engine::Object* object);

    static engine::Ref<engine::Object> CheckAndCreateJSON(const Json::Value& value);
    static engine::Ref<engine::Dictionary> CreateDictionary(const Json::Value& value);
    static engine::Ref<engine::Array> CreateArray(const Json::Value& value);
    static engine::Ref<TVEString> CreateObject(const Json::Value& value);
};

}  // namespace tolvane
