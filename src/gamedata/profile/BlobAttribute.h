#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "gamedata/profile/Totals.h"

// One field of the player's record. The server sends it as {type: text} and takes it as
// {"Value": {type: text}}; numbers too travel as text.
namespace slots::BlobAttribute {

inline constexpr char kNumber[] = "N";
inline constexpr char kText[] = "S";
inline constexpr char kTextSet[] = "SS";

Json::Value CreateJsonToSetData(const Json::Value& value, const char* type);
// An update of this one field.
Json::Value TextUpdate(const char* key, const std::string& text);
// An update of the six fields that hold the totals.
Json::Value TotalsUpdate(const Totals& totals);

// Nothing when the field is missing or of another type.
std::optional<std::string> ReadFromRecord(const Json::Value& record, const char* key,
                                          const char* type);
std::optional<std::string> ReadFromUpdate(const Json::Value& update, const char* key,
                                          const char* type);

}  // namespace slots::BlobAttribute
