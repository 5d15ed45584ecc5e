#pragma once

#include <atomic>

namespace engine {

// The base of everything that is shared by counting. Only `Ref` touches the count.
//
// An object is born with its creator's reference. `MakeRef` adopts that reference; an object
// that is a plain member or a local keeps it, and so is never deleted through a `Ref`.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual bool Equals(const Object* other) const { return this == other; }
    int ReferenceCount() const { return references_; }

    // How many objects exist in the process: what grows when something leaks.
    static int LiveCount();

private:
    template <typename T>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const;

    mutable std::atomic<int> references_{1};
};

}  // namespace engine
