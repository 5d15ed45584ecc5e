#pragma once

#include <json/value.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace desktop {

// Nothing when the text is not one whole JSON value.
std::optional<Json::Value> ParseJson(const std::string& text);
std::string WriteJson(const Json::Value& value);

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);

// Objects are merged member by member, a null member removes, and anything else replaces.
void MergeJson(Json::Value& document, const Json::Value& changes);

}  // namespace desktop
