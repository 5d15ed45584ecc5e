#include "server/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace desktop {
namespace {

constexpr int kMaxNesting = 32;

std::unique_ptr<Json::CharReader> MakeReader() {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

std::optional<Json::Value> ParseJson(const std::string& text) {
    thread_local const auto reader = MakeReader();
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader throws for a text that is nested too deeply.
    }
    return std::nullopt;
}

std::string WriteJson(const Json::Value& value) {
    Json::FastWriter writer;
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
            MergeJson(document[name], changes[name]);
        }
    }
}

}  // namespace desktop
