#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// One reference to a counted object, or none.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Shares an object that somebody already owns. New objects come from `MakeRef`.
    explicit Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(Ref<U> other)
        : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return object_ == object; }

private:
    template <typename U>
    friend class Ref;
    template <typename U, typename... Arguments>
    friend Ref<U> MakeRef(Arguments&&... arguments);

    T* object_ = nullptr;
};

template <typename T, typename... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
    Ref<T> ref;
    ref.object_ = new T(std::forward<Arguments>(arguments)...);
    return ref;
}

// The same object as a `T`, or null when it is of another kind.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine
