/*
 * Compares and reads strings through `dynamic_cast`, which gives null both for null and for other
 * kinds of object.
 */
#include "engine/core/String.h"

namespace engine {

bool String::Equals(const Object* other) const {
    const auto* string = dynamic_cast<const String*>(other);
    return string && string->text_ == text_;
}

const std::string& TextOf(const Object* object) {
    static const std::string kEmpty;
    const auto* string = dynamic_cast<const String*>(object);
    return string ? string->text() : kEmpty;
}

}  // namespace engine
