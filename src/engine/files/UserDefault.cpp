/*
 * Keeps texts by key in one process-wide dictionary and writes them out as a property list. `Open`
 * replaces the whole store, so changes not flushed before it are dropped, and an unreadable file
 * leaves it empty. `Set` only marks the store as changed; nothing reaches the disk until `Flush`.
 */
#include "engine/files/UserDefault.h"

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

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
        // Markup characters become numeric references, so `a<b` is written as `a&#60;b`; other
        // bytes, UTF-8 included, pass unchanged.
        xml += isMarkup ? Format("&#%d;", character) : std::string(1, character);
    }
    return xml + "</" + name + ">";
}

std::string PropertyListOf(const Dictionary& texts) {
    std::string xml = "<plist><dict>\n";
    for (const auto& [key, text] : texts) {
        xml += Element("key", key) + Element("string", TextOf(text.get())) + "\n";
    }
    return xml + "</dict></plist>\n";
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
    // A failed write leaves the store marked as changed, so the next `Flush` tries again.
    store.changed = !FileUtils::WriteFile(store.path, PropertyListOf(*store.texts));
}

}  // namespace engine
