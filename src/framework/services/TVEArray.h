#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace tolvane {

// A list of at most 200 pointers. It owns its entries only if their type does: `TVEArray<Ref<T>>`.
template <typename Pointer>
class TVEArray : public engine::Object {
public:
    static constexpr int kCapacity = 200;

    // Both add nothing and return false when the list is full.
    bool AddObject(Pointer object) { return AddObject(std::move(object), Count()); }
    bool AddObject(Pointer object, int index) {
        if (Count() == kCapacity) return false;
        entries_.insert(begin() + std::clamp(index, 0, Count()), std::move(object));
        return true;
    }

    void RemoveObjectAtIndex(int index) {
        if (Holds(index)) entries_.erase(begin() + index);
    }
    void RemoveObject(const Pointer& object) { RemoveObjectAtIndex(IndexOf(Find(object))); }
    void RemoveAllObjects() { entries_.clear(); }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsObject(const Pointer& object) const { return Find(object) != end(); }
    Pointer ObjectAtIndex(int index) const { return Holds(index) ? entries_[index] : nullptr; }
    // The first entry that the object calls equal to itself, or -1.
    int GetIndexOfObject(const engine::Object& object) const {
        return IndexOf(std::ranges::find_if(
            entries_, [&](const Pointer& each) { return object.Equals(std::to_address(each)); }));
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Iterator = typename std::vector<Pointer>::const_iterator;

    bool Holds(int index) const { return index >= 0 && index < Count(); }
    Iterator Find(const Pointer& object) const { return std::find(begin(), end(), object); }
    int IndexOf(Iterator entry) const {
        return entry == end() ? -1 : static_cast<int>(entry - begin());
    }

    std::vector<Pointer> entries_;
};

}  // namespace tolvane
