/*
 * Matches by identity, not by `Equals`, and gives the first index found.
 */
#include "engine/core/Array.h"

namespace engine {

unsigned Array::IndexOf(const Object* object) const {
    for (unsigned index = 0; index < Count(); ++index) {
        if (objects_[index] == object) return index;
    }
    return kNotFound;
}

}  // namespace engine
