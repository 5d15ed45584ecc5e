#pragma once

#include <climits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// An ordered list of objects of any kind, for parsed documents. A list of one kind of object is
// a `std::vector<Ref<T>>`.
class Array : public Object {
public:
    static constexpr unsigned kNotFound = UINT_MAX;

    unsigned Count() const { return static_cast<unsigned>(objects_.size()); }
    void Add(Ref<Object> object) { objects_.push_back(std::move(object)); }
    unsigned IndexOf(const Object* object) const;

    // Null past the end, and when the object there is not a `T`.
    template <typename T = Object>
    T* At(unsigned index) const {
        return index < Count() ? dynamic_cast<T*>(objects_[index].get()) : nullptr;
    }

    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<Ref<Object>> objects_;
};

}  // namespace engine
