/*
 * Builds, merges and writes out JSON values; a merge descends for as long as both sides are
 * objects.
 */
#include "server/JsonText.h"

#include <json/writer.h>

namespace desktop {

std::string WriteJson(const Json::Value& value) {
    Json::FastWriter writer;
    // Without this the writer ends the text with a newline.
    writer.omitEndingLineFeed();
    return writer.write(value);
}

Json::Value JsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members) object[name] = value;
    return object;
}

void MergeJson(Json::Value& document, const Json::Value& changes) {
    if (!document.isObject() || !changes.isObject()) {
        document = changes;
        return;
    }
    for (const std::string& name : changes.getMemberNames()) {
        if (changes[name].isNull()) {
            document.removeMember(name);
        } else {
            // Indexing a missing name creates it as null, which the nested call then replaces:
            // {"a":1} with {"b":2} becomes {"a":1,"b":2}.
            MergeJson(document[name], changes[name]);
        }
    }
}

}  // namespace desktop
