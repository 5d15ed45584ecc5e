/*
 * Reads the list of installed texture versions into a JSON document, answers lookups from it and
 * turns it back into text. Lookups treat a missing member and one of the wrong type alike, as
 * empty or 0. Record changes only the document in memory; storing the text that Json returns is
 * left to the caller.
 */
#include "framework/services/TextureVersionList.h"

#include <sstream>

#include "engine/files/FileUtils.h"
#include "framework/services/TVEString.h"
#include "framework/services/json/Printer.h"
#include "framework/services/json/TVEJson.h"

namespace tolvane {
namespace {

using TVEJson::Value;

constexpr char kTextureVersion[] = "textureVersion";
constexpr char kJsonVersion[] = "jsonVersion";

// Null when the value is no object, or when the member is absent or of another type: a null from
// Find passes through the second cast as null.
template <typename Kind>
const Kind* MemberOf(const Value& value, std::string_view name) {
    const auto* object = dynamic_cast<const TVEJson::Object*>(&value);
    return object ? dynamic_cast<const Kind*>(object->Find(name)) : nullptr;
}

std::string TextIn(const Value& value, std::string_view name) {
    const auto* string = MemberOf<TVEJson::String>(value, name);
    return string ? string->text() : "";
}

double NumberIn(const Value& value, std::string_view name) {
    const auto* number = MemberOf<TVEJson::Number>(value, name);
    return number ? number->value() : 0;
}

// Drops the extension, so "menu.png" is listed as "menu" and would share that entry with
// "menu.jpg".
std::string KeyOf(const AssetWrapper& asset) {
    return TVEString::getStringByDeletingPathExtension(asset.textureName);
}

}  // namespace

AssetWrapper AssetWrapper::FromReply(const Value& entry) {
    return {.textureName = TextIn(entry, "textureName"),
            .texturePath = TextIn(entry, "texturePath"),
            .textureVersion = NumberIn(entry, kTextureVersion),
            .jsonName = TextIn(entry, "jsonName"),
            .jsonPath = TextIn(entry, "jsonPath"),
            .jsonVersion = NumberIn(entry, kJsonVersion)};
}

TextureVersionList::TextureVersionList(const std::string& path) {
    try {
        document_.parse(engine::FileUtils::ReadFile(path).value_or("").c_str());
        // Called only for its check: a root that is no object must end in the handler, because the
        // other methods take the root to be one.
        document_.getObject();
    } catch (const TVEJson::JsonError&) {
        document_.parse("{}");
        readable_ = false;
    }
}

double TextureVersionList::Version() const { return NumberIn(document_.getObject(), "Version"); }

std::optional<double> TextureVersionList::InstalledVersionOf(const AssetWrapper& asset) const {
    const auto* entry = MemberOf<TVEJson::Object>(document_.getObject(), KeyOf(asset));
    if (!entry) return std::nullopt;
    // An entry that lacks a version number gives 0, which callers can tell from the nothing of an
    // unlisted texture.
    return NumberIn(*entry, kTextureVersion);
}

void TextureVersionList::Record(const AssetWrapper& asset) {
    // The key is built as in InstalledVersionOf, so what is recorded here is found there.
    TVEJson::Object& entry = document_.getObject().createObject(KeyOf(asset));
    entry.setValue(kJsonVersion, TVEJson::Number(asset.jsonVersion));
    entry.setValue(kTextureVersion, TVEJson::Number(asset.textureVersion));
}

std::string TextureVersionList::Json() const {
    std::ostringstream json;
    TVEJson::Printer printer(json);
    document_.traverse(printer);
    return json.str();
}

}  // namespace tolvane
