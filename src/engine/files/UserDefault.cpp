#include "engine/files/UserDefault.h"

#include <cstdio>
#include <fstream>

#include "engine/files/PropertyList.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

struct Store {
    std::string path;
    Ref<Dictionary> texts = MakeRef<Dictionary>();
    bool changed = false;
};

Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

std::string Element(const std::string& name, const std::string& text) {
    std::string xml = "<" + name + ">";
    for (const char character : text) {
        const bool isMarkup = character == '<' || character == '>' || character == '&';
        xml += isMarkup ? Format("&#%d;", character) : std::string(1, character);
    }
    return xml + "</" + name + ">";
}

// Written beside its place and then moved there, so the file is never seen half written.
bool WritePropertyList(const Dictionary& texts, const std::string& path) {
    const std::string draft = path + ".new";
    std::ofstream file(draft);
    file << "<plist><dict>\n";
    for (const auto& [key, text] : texts) {
        file << Element("key", key) << Element("string", TextOf(text.get())) << '\n';
    }
    file << "</dict></plist>\n";
    file.close();
    return file && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

void UserDefault::Open(const std::string& path) {
    TheStore() = {.path = path};
    if (auto stored = ReadPropertyList(path)) TheStore().texts = std::move(stored);
}

std::string UserDefault::Get(const std::string& key) { return TheStore().texts->Value(key).text(); }

void UserDefault::Set(const std::string& key, const std::string& text) {
    TheStore().texts->Set(key, MakeRef<String>(text));
    TheStore().changed = true;
}

void UserDefault::Flush() {
    Store& store = TheStore();
    if (!store.changed || store.path.empty()) return;
    store.changed = !WritePropertyList(*store.texts, store.path);
    if (store.changed) LogFailure("Cannot write %s", store.path.c_str());
}

}  // namespace engine
