/*
 * Converts between JSON text and a tree of engine objects. For reading, JsonCpp parses the whole
 * text, then `CheckAndCreateJSON` picks a builder by the kind of value, and the container builders
 * call it again for their children. For writing, the overloads of `Append` walk the tree, share
 * one output string and stop at the first object without a JSON form. String leaves are escaped on
 * reading and written verbatim, so a parsed tree keeps its escapes.
 */
#include "framework/services/TVEJSONParser.h"

#include <json/json.h>

#include "engine/system/Log.h"
#include "framework/services/json/Escape.h"

namespace tolvane {

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::Ref;

namespace {

// Each of these appends to `json` and returns whether everything could be written.
bool Append(std::string& json, const Object* object);

bool Append(std::string& json, const Ref<Object>& element) { return Append(json, element.get()); }

// Keys are stored unescaped by `CreateDictionary`, unlike string leaves, so they are escaped here.
bool Append(std::string& json, const Dictionary::Entry& member) {
    json += '"' + TVEJson::Escape(member.key) + "\":";
    return Append(json, member.object);
}

template <typename Container>
bool AppendBetween(std::string& json, char open, const Container& container, char close) {
    json += open;
    for (const auto& each : container) {
        // The text written so far stays in `json`; `GetJsonString` drops it on failure.
        if (!Append(json, each)) return false;
        json += ',';
    }
    // Each element left a comma behind, so the last one goes: `[1,2,` becomes `[1,2`. In an empty
    // container this would remove the opening bracket instead.
    if (container.Count() > 0) json.pop_back();
    json += close;
    return true;
}

// A Bool holds "1" or "0" and has to be translated. A String was escaped when it was read and only
// lacks its quotes. Numbers go out as their stored text, so 2.5 returns as 2.500000.
std::string JsonOf(const TVEString& leaf) {
    switch (leaf.kind()) {
        case TVEString::Kind::Bool: return leaf.AsBool() ? "true" : "false";
        case TVEString::Kind::String: return '"' + leaf.text() + '"';
        default: return leaf.text();
    }
}

// A null pointer fails all three casts and is refused just like an object of a foreign type.
bool Append(std::string& json, const Object* object) {
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        return AppendBetween(json, '{', *dictionary, '}');
    }
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        return AppendBetween(json, '[', *array, ']');
    }
    const auto* leaf = dynamic_cast<const TVEString*>(object);
    if (leaf) json += JsonOf(*leaf);
    return leaf != nullptr;
}

}  // namespace

Ref<Object> TVEJSONParser::ParseData(const std::string& text) {
    try {
        Json::Value top;
        if (!Json::Reader().parse(text, top, /*collectComments=*/false)) return nullptr;
        return CheckAndCreateJSON(top);
    } catch (const std::exception&) {
        return nullptr;  // The reader throws at nesting that is too deep for it.
    }
}

Ref<Dictionary> TVEJSONParser::ParseDictionary(const std::string& text) {
    return engine::RefCast<Dictionary>(ParseData(text));
}

std::string TVEJSONParser::GetJsonString(const Object* object) {
    std::string json;
    if (Append(json, object)) return json;
    engine::LogFailure("Can't Convert to srting......");
    return {};
}

Ref<Object> TVEJSONParser::CheckAndCreateJSON(const Json::Value& value) {
    // A null value has no members to iterate, so the same builder gives an empty dictionary. A
    // null is thus not restored on writing: `{"a":null}` comes back as `{"a":{}}`.
    if (value.isObject() || value.isNull()) return CreateDictionary(value);
    if (value.isArray()) return CreateArray(value);
    return CreateObject(value);
}

Ref<Dictionary> TVEJSONParser::CreateDictionary(const Json::Value& value) {
    auto dictionary = engine::MakeRef<Dictionary>();
    for (auto member = value.begin(); member != value.end(); ++member) {
        dictionary->Set(member.name(), CheckAndCreateJSON(*member));
    }
    return dictionary;
}

Ref<Array> TVEJSONParser::CreateArray(const Json::Value& value) {
    auto array = engine::MakeRef<Array>();
    for (const Json::Value& element : value) array->Add(CheckAndCreateJSON(element));
    return array;
}

Ref<TVEString> TVEJSONParser::CreateObject(const Json::Value& value) {
    // By type, since the reader's own tests call an integer a double too, and 2.0 an integer.
    switch (value.type()) {
        case Json::booleanValue: return TVEString::createWithBool(value.asBool());
        case Json::realValue: return TVEString::createWithDouble(value.asDouble());
        case Json::intValue:
            // Whatever does not fit an int keeps its 64 bits: -3000000000 becomes a Long, -3 an
            // Int.
            return value.isInt() ? TVEString::createWithInt(value.asInt())
                                 : TVEString::createWithLong(value.asInt64());
        case Json::uintValue: return TVEString::createWithUInt(value.asUInt64());
        // The reader has already decoded the escapes. They are put back because `JsonOf` writes a
        // string leaf's text between quotes unchanged.
        default: return TVEString::createWithString(TVEJson::Escape(value.asString()));
    }
}

}  // namespace tolvane
