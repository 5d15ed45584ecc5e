/*
 * Tests, extends and joins sets of ids that are kept as JSON text. Each operation parses the text
 * afresh, and additions are spliced into the string, which leaves the existing entries in their
 * order.
 */
#include "gamedata/profile/IdSetText.h"

#include <json/writer.h>

#include "gamedata/channel/JsonText.h"

namespace slots::id_set {
namespace {

// Null for a text that is not a JSON object.
Json::Value Parsed(const std::string& text) {
    const Json::Value value = ParseJson(text).value_or(Json::nullValue);
    return value.isObject() ? value : Json::nullValue;
}

}  // namespace

bool IsValid(const std::string& text) { return Parsed(text).isObject(); }

bool Contains(const std::string& text, const std::string& id) {
    // The value must be a number: {"a_17":"x"} does not contain a_17.
    return Member(Parsed(text), id).isNumeric();
}

std::string With(const std::string& text, const std::string& id) {
    if (Contains(text, id)) return text;

    // Adding a_22 to {"a_17":1} cuts the last brace, appends a comma and gives
    // {"a_17":1,"a_22":1}. An empty or invalid text starts again from "{", without a comma.
    const std::string opening = Parsed(text).empty() ? "{" : text.substr(0, text.rfind('}')) + ',';
    return opening + Json::writeString(Json::StreamWriterBuilder(), id) + ":1}";
}

std::string Union(std::string text, const std::string& other) {
    // Without this, an invalid text joined with an empty set would come back unchanged.
    if (!IsValid(text)) text = kEmpty;
    for (const std::string& id : Parsed(other).getMemberNames()) {
        if (Contains(other, id)) text = With(text, id);
    }
    return text;
}

}  // namespace slots::id_set
