#include "engine/core/Array.h"

namespace engine {

unsigned Array::indexOfObject(const Object* object) const {
    for (unsigned index = 0; index < count(); ++index) {
        if (objects_[index] == object) return index;
    }
    return kNotFound;
}

}  // namespace engine
