/*
 * Builds the JSON-RPC texts of requests and reads replies without letting malformed input throw.
 * Both builders fill the same envelope, and both reply readers go through one strict parser. The
 * converters test a value's type first, because jsoncpp throws on many mismatches; a caller gets
 * `nullopt` or a shorter list instead.
 */
#include "gamedata/channel/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <memory>

#include "engine/system/Log.h"

namespace slots {
namespace {

// Up to here a double holds every whole number.
constexpr double kLargestWhole = 0x1p53;

Json::Value Envelope(const std::string& method, RequestParams params) {
    Json::Value request;
    request["id"] = 1;
    request["method"] = method;
    // Set before the loop, so that a call without parameters sends an empty array instead of
    // lacking the member.
    request["params"] = Json::arrayValue;
    for (const Json::Value& param : params) request["params"].append(param);
    return request;
}

std::unique_ptr<Json::CharReader> StrictReader() {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = false;
    builder["allowTrailingCommas"] = false;
    // Refuses a text that goes on after its first complete value.
    builder["failIfExtra"] = true;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

std::string RequestText(const std::string& method, RequestParams params) {
    return Json::FastWriter().write(Envelope(method, params));
}

std::string ProfileRequestText(const std::string& method, RequestParams params) {
    Json::Value request = Envelope(method, params);
    request["jsonrpc"] = "2.0";
    return Json::FastWriter().write(request);
}

std::optional<Json::Value> ParseJson(const std::string& text) {
    try {
        Json::Value value;
        // A syntax error makes `parse` return false, while excessive nesting makes it throw; both
        // end as `nullopt`.
        if (StrictReader()->parse(text.data(), text.data() + text.size(), &value, nullptr)) {
            return value;
        }
    } catch (const Json::Exception& error) {
        engine::LogFailure("A JSON text is nested too deeply: %s", error.what());
    }
    return std::nullopt;
}

const Json::Value& Member(const Json::Value& object, const std::string& key) {
    // On a const object a missing key gives the shared null value and adds nothing. Other types,
    // such as a string, would throw, hence the test. The reference may point into `object` and
    // must not outlive it.
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::optional<Json::Value> ResultOf(const std::string& reply) {
    // The member is copied into the returned optional before `parsed` goes. JSON without a
    // "result" gives a null value, not `nullopt`.
    if (const auto parsed = ParseJson(reply)) return Member(*parsed, "result");

    engine::LogFailure("A reply of the server is not JSON: %.200s", reply.c_str());
    return std::nullopt;
}

std::optional<std::string> StringOf(const Json::Value& value) {
    return value.isString() ? std::optional(value.asString()) : std::nullopt;
}

std::optional<int64_t> WholeNumberOf(const Json::Value& value) {
    if (!value.isNumeric()) return std::nullopt;
    // Clamped before the cast, which is undefined for a double outside the range of int64_t: 1e300
    // becomes 9,007,199,254,740,992. A fraction is cut off, so 3.9 gives 3.
    return static_cast<int64_t>(std::clamp(value.asDouble(), -kLargestWhole, kLargestWhole));
}

bool IsAcknowledgement(const std::string& reply) {
    const std::optional<Json::Value> parsed = ParseJson(reply);
    // An absent "error" and a null one both count as success. `Member` also gives null for a bare
    // number or array, so the object test has to stand beside it.
    if (parsed && parsed->isObject() && Member(*parsed, "error").isNull()) return true;

    engine::LogFailure("The server did not carry out a call: %.200s", reply.c_str());
    return false;
}

Json::Value JsonArray(const std::vector<std::string>& texts) {
    Json::Value array(Json::arrayValue);
    for (const std::string& text : texts) array.append(text);
    return array;
}

std::vector<std::string> LeadingStrings(const Json::Value& array) {
    std::vector<std::string> texts;
    if (!array.isArray()) return texts;

    for (const Json::Value& element : array) {
        // Stops instead of skipping, so each text keeps its index in the array: ["a", 5, "b"]
        // gives only "a".
        if (!element.isString()) break;
        texts.push_back(element.asString());
    }
    return texts;
}

}  // namespace slots
