#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace engine {

// Objects of any kind under text keys, in the order in which the keys were first set.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Ref<Object> object;
    };

    unsigned Count() const { return static_cast<unsigned>(entries_.size()); }
    void Set(std::string_view key, Ref<Object> object);
    void Remove(std::string_view key);

    // Null when the key is missing, and when its object is not a `T`.
    template <typename T = Object>
    T* Get(std::string_view key) const {
        return dynamic_cast<T*>(Find(key));
    }
    // The string under the key; an empty one, which reads as 0 or false, when there is none.
    const String& Value(std::string_view key) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Object* Find(std::string_view key) const;

    std::vector<Entry> entries_;
};

}  // namespace engine
