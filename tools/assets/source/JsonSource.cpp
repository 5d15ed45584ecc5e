/*
 * Turns a JSON file into a finished value: Read parses it, and Resolve walks down the tree,
 * rebuilding arrays and objects with their strings filled in. An object with $include is replaced
 * by the content of another file. That file is read by a copy of the reader which also holds the
 * parameters passed, so these reach nested includes but never the including file.
 */
#include "source/JsonSource.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

#include "support/Error.h"
#include "support/Text.h"

namespace assets {
namespace {

constexpr int kMaxDepth = 20;

bool IsInclude(const Json::Value& value) { return value.isObject() && value.isMember("$include"); }

Json::Value NumberOrText(const std::string& text) {
    const auto number = AsNumber(text);
    if (!number) return text;
    const Json::Value value(*number);
    return value.isInt64() ? Json::Value(value.asInt64()) : value;
}

void Splice(Json::Value& array, const Json::Value& included) {
    if (included.isArray()) {
        for (const Json::Value& item : included) array.append(item);
    } else {
        array.append(included);
    }
}

}  // namespace

Json::Value JsonSource::Read(const Path& file) const {
    Json::CharReaderBuilder rules;
    // Without these, jsoncpp would accept text after the document and let a repeated key replace
    // the earlier one.
    rules["failIfExtra"] = rules["rejectDupKeys"] = true;
    std::istringstream text(ReadFile(file));
    Json::Value document;
    std::string problem;
    if (!Json::parseFromStream(rules, text, &document, &problem)) throw SourceError(file, problem);
    return Blame(file, [&] { return Resolve(document); });
}

Json::Value JsonSource::Resolve(const Json::Value& value) const {
    if (value.isString()) return ResolveString(value.asString());
    if (value.isArray()) return ResolveArray(value);
    if (IsInclude(value)) return ResolveInclude(value);
    if (!value.isObject()) return value;
    Json::Value object(Json::objectValue);
    for (const auto& key : value.getMemberNames()) object[scope_.Fill(key)] = Resolve(value[key]);
    return object;
}

Json::Value JsonSource::ResolveString(const std::string& text) const {
    // A string that is nothing but ${name} gives the parameter itself, so that numbers, lists and
    // objects keep their type instead of becoming text.
    const bool isOneExpression = text.starts_with("${") && text.find('}') == text.size() - 1;
    if (!isOneExpression) return scope_.Fill(text);
    const std::string name = text.substr(2, text.size() - 3);
    return parameters_.isMember(name) ? parameters_[name] : NumberOrText(scope_.Fill(text));
}

Json::Value JsonSource::ResolveArray(const Json::Value& array) const {
    Json::Value resolved(Json::arrayValue);
    for (const Json::Value& item : array) {
        if (IsInclude(item)) {
            Splice(resolved, ResolveInclude(item));
        } else {
            resolved.append(Resolve(item));
        }
    }
    return resolved;
}

// Each row of $each includes the file once, with the row's values over those of $with. Two rows
// that include a list of three items give six items in one array.
Json::Value JsonSource::ResolveInclude(const Json::Value& request) const {
    const Json::Value common = Resolve(request["$with"]);
    if (!request.isMember("$each")) return Include(request, common);
    Json::Value copies(Json::arrayValue);
    for (const Json::Value& row : Resolve(request["$each"])) {
        Json::Value parameters = common;
        for (const auto& name : row.getMemberNames()) parameters[name] = row[name];
        Splice(copies, Include(request, parameters));
    }
    return copies;
}

Json::Value JsonSource::Include(const Json::Value& request, const Json::Value& parameters) const {
    JsonSource inner = *this;
    if (++inner.depth_ > kMaxDepth) throw std::runtime_error("includes itself");
    for (const auto& name : parameters.getMemberNames()) {
        // Lists, objects and nulls are not put into the scope, so only a whole ${name} can pass
        // them on.
        const Json::Value& value = inner.parameters_[name] = parameters[name];
        if (value.isNumeric()) inner.scope_.Set(name, ToText(value.asDouble()));
        if (value.isBool()) inner.scope_.Set(name, ToText(value.asBool()));
        if (value.isString()) inner.scope_.Set(name, value.asString());
    }
    Json::Value included = inner.Read(root_ / scope_.Fill(request["$include"].asString()));
    for (const auto& key : request.getMemberNames()) {
        // Keys beside $include replace those of the included file, whole and not merged, and can
        // use the parameters passed to it.
        if (!key.starts_with('$')) included[key] = inner.Resolve(request[key]);
    }
    return included;
}

std::string JsonText(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = " ";
    style["commentStyle"] = "None";
    // Twelve digits hide rounding noise: 0.1 + 0.2 is written as 0.3.
    style["precision"] = 12;
    return Json::writeString(style, value) + "\n";
}

}  // namespace assets
