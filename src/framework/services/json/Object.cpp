/*
 * Looks up, links and removes object members by name on top of the indexed child storage of
 * `Value`. `IndexOf` scans from the front and gives the count for a missing name, and the other
 * operations read that result as absent, as a place to append or as an error. Linking funnels into
 * `linkValueSafe`, which keeps one position per name that it is given.
 */
#include "framework/services/json/Object.h"

#include "framework/services/json/Array.h"
#include "framework/services/json/JsonError.h"

namespace TVEJson {

const Value* Object::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < count() ? &ChildAt(index) : nullptr;
}

const Value& Object::getValue(std::string_view name) const {
    return ChildAt(ExistingIndexOf(name));
}

Value& Object::getValue(std::string_view name) { return ChildAt(ExistingIndexOf(name)); }

Value* Object::linkValue(std::string_view name, Value* value) {
    // This must come before the `unique_ptr` is made: if it threw afterwards, the value would be
    // destroyed although its parent still owns it.
    if (value) RequireUnlinked(*value);
    return linkValueSafe(name, std::unique_ptr<Value>(value));
}

Value* Object::linkValueSafe(std::string_view name, std::unique_ptr<Value> value) {
    if (!value) return nullptr;
    const int index = IndexOf(name);
    if (index == count()) return &insertValueInt(std::move(value), std::string(name));
    // The new value keeps the old one's position and name. The old value is destroyed here, so
    // references into it end.
    swapValueInt(index, std::move(value));
    return &ChildAt(index);
}

void Object::setValue(std::string_view name, const Value& value) {
    linkValueSafe(name, value.clone());
}

Object& Object::createObject(std::string_view name) {
    return linkValueSafe(name, std::make_unique<Object>())->toObject();
}

Array& Object::createArray(std::string_view name) {
    return linkValueSafe(name, std::make_unique<Array>())->toArray();
}

void Object::removeValue(std::string_view name) {
    const int index = IndexOf(name);
    // Removing a name that is absent does nothing.
    if (index < count()) removeValueInt(index);
}

std::unique_ptr<Value> Object::clone() const {
    return WithClonedChildren(std::make_unique<Object>());
}

int Object::IndexOf(std::string_view name) const {
    int index = 0;
    while (index < count() && ChildAt(index).name() != name) ++index;
    return index;
}

int Object::ExistingIndexOf(std::string_view name) const {
    const int index = IndexOf(name);
    if (index == count()) throw JsonNull("value not found: " + std::string(name));
    return index;
}

}  // namespace TVEJson
