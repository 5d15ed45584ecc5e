#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "gamedata/channel/JsonText.h"

namespace desktop {

using slots::ParseJson;
std::string WriteJson(const Json::Value& value);

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);

// Objects are merged member by member, a null member removes, and anything else replaces.
void MergeJson(Json::Value& document, const Json::Value& changes);

}  // namespace desktop
