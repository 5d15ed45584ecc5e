#pragma once

#include <string>

#include "engine/core/Dictionary.h"

namespace engine {

// The dictionary of an XML property list: containers become `Dictionary` and `Array`, every other
// value a `String` (true is "1", false "0"). Null when the file is missing or damaged, or its top
// value is not a dictionary.
Ref<Dictionary> ReadPropertyList(const std::string& path);

}  // namespace engine
