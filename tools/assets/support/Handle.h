#pragma once

#include <memory>

namespace assets {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

// Owns an object of a C library and gives it to `Destroy` at the end.
template <typename T, auto Destroy>
using Handle = std::unique_ptr<T, Destroyer<Destroy>>;

}  // namespace assets
