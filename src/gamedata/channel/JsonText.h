#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Writing requests to the game server, and reading its replies without ever throwing.
namespace slots {

using RequestParams = std::initializer_list<Json::Value>;

// {"id":1,"method":…,"params":[…]} and a line feed.
std::string RequestText(const std::string& method, RequestParams params);
// The same with "jsonrpc" "2.0", as the calls about the player have it.
std::string ProfileRequestText(const std::string& method, RequestParams params);

// Nothing unless the whole text is one JSON value.
std::optional<Json::Value> ParseJson(const std::string& text);
// Null when there is no such member, and when the value is not an object.
const Json::Value& Member(const Json::Value& object, const std::string& key);
// The "result" of a reply; null when it has none, nothing when the reply is not JSON.
std::optional<Json::Value> ResultOf(const std::string& reply);
// Nothing for a value of another kind. A number loses its fraction.
std::optional<std::string> StringOf(const Json::Value& value);
std::optional<int64_t> WholeNumberOf(const Json::Value& value);
// Whether a reply says that the call was carried out: a JSON object that holds no "error".
bool IsAcknowledgement(const std::string& reply);

Json::Value JsonArray(const std::vector<std::string>& texts);
// The strings that an array starts with; none for a value of another kind.
std::vector<std::string> LeadingStrings(const Json::Value& array);

}  // namespace slots
