/*
 * Keeps the entries in a plain vector that is searched from the front, so the time of a lookup
 * grows with the count.
 */
#include "engine/core/Dictionary.h"

#include <algorithm>

namespace engine {

void Dictionary::Set(std::string_view key, Ref<Object> object) {
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    if (entry == entries_.end()) {
        entries_.push_back({std::string(key), std::move(object)});
    } else {
        // The entry keeps its place: setting a, b and then a again still iterates as a, b.
        entry->object = std::move(object);
    }
}

void Dictionary::Remove(std::string_view key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
}

const String& Dictionary::Value(std::string_view key) const {
    // Static, since the caller gets a reference that has to outlive this call.
    static const String kEmpty;
    const String* value = Get<String>(key);
    return value ? *value : kEmpty;
}

Object* Dictionary::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    return entry == entries_.end() ? nullptr : entry->object.get();
}

}  // namespace engine
