/*
 * Adds, replaces and copies array elements; `Existing` vets an index before it reaches the storage
 * code of `Value`, which does not check it.
 */
#include "framework/services/json/Array.h"

#include <algorithm>

#include "framework/services/json/JsonError.h"

namespace TVEJson {

Value* Array::linkValueInt(Value* value, int index, LinkMode mode) {
    if (!value) return nullptr;
    // Whatever can throw comes first, while the value is still the caller's.
    RequireUnlinked(*value);
    // With three elements, index 3 throws here and -2 becomes 0. An append needs no index, so it
    // also works on an empty array.
    if (mode != LinkMode::Append) index = Existing(index);
    return linkValueSafe(std::unique_ptr<Value>(value), index, mode);
}

Value* Array::linkValueSafe(std::unique_ptr<Value> value, int index, LinkMode mode) {
    Value* linked = value.get();
    if (!linked) return nullptr;
    switch (mode) {
        case LinkMode::Append: insertValueInt(std::move(value)); break;
        // The value came in owned, so a bad index destroys it here, as it does for a replacement.
        case LinkMode::InsertBefore: insertValueBeforeInt(Existing(index), std::move(value)); break;
        case LinkMode::Replace: swapValueInt(Existing(index), std::move(value)); break;
    }
    return linked;
}

std::unique_ptr<Value> Array::clone() const {
    return WithClonedChildren(std::make_unique<Array>());
}

int Array::Existing(int index) const {
    index = std::max(index, 0);
    if (index >= count()) throw JsonNull("index out of range");
    return index;
}

}  // namespace TVEJson
