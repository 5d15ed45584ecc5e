/*
 * Holds the tree mechanics that the containers share: checked casts, walking, copying and the
 * child list. Every insertion ends in `insertValueBeforeInt` and every removal in
 * `removeValueInt`, so a set `parent_` means that some container owns the value. Indexes are not
 * checked here; callers pass valid ones.
 */
#include "framework/services/json/Value.h"

#include "framework/services/json/TVEJson.h"
#include "framework/services/json/Visitor.h"

namespace TVEJson {
namespace {

template <typename Kind>
Kind& As(Value& value, Type type, const char* kindName) {
    // The cast below is unchecked, so `getType` must name the actual class.
    if (value.getType() != type) throw JsonNull(std::string("value is not ") + kindName);
    return static_cast<Kind&>(value);
}

}  // namespace

Boolean& Value::toBoolean() { return As<Boolean>(*this, Type::Boolean, "a boolean"); }
Number& Value::toNumber() { return As<Number>(*this, Type::Number, "a number"); }
String& Value::toString() { return As<String>(*this, Type::String, "a string"); }
Array& Value::toArray() { return As<Array>(*this, Type::Array, "an array"); }
Object& Value::toObject() { return As<Object>(*this, Type::Object, "an object"); }

// The const forms borrow the others; the cast is harmless because those only test the type.
const Boolean& Value::toBoolean() const { return const_cast<Value*>(this)->toBoolean(); }
const Number& Value::toNumber() const { return const_cast<Value*>(this)->toNumber(); }
const String& Value::toString() const { return const_cast<Value*>(this)->toString(); }
const Array& Value::toArray() const { return const_cast<Value*>(this)->toArray(); }
const Object& Value::toObject() const { return const_cast<Value*>(this)->toObject(); }

void Value::RequireUnlinked(const Value& value) {
    // A second owner would delete the value twice.
    if (value.parent_) throw JsonError("value is already linked to JSON object");
}

bool Value::TraverseContainer(Visitor& visitor) const {
    if (visitor.enter(*this)) {
        for (const Value& child : *this) {
            if (!child.traverse(visitor)) break;
        }
    }
    // `exit` runs even when `enter` refused or a child stopped the walk, so visitors can balance
    // the two. Its result alone decides whether the siblings of this container follow.
    return visitor.exit(*this);
}

std::unique_ptr<Value> Value::WithClonedChildren(std::unique_ptr<Value> copy) const {
    // `clone` leaves the name out, so it is handed over here.
    for (const Value& child : *this) copy->insertValueInt(child.clone(), child.name_);
    return copy;
}

Value& Value::insertValueInt(std::unique_ptr<Value> value, std::string name) {
    return insertValueBeforeInt(count(), std::move(value), std::move(name));
}

Value& Value::insertValueBeforeInt(int index, std::unique_ptr<Value> value, std::string name) {
    value->parent_ = this;
    value->name_ = std::move(name);
    // The index may equal the count, which appends. Children are held by pointer, so the returned
    // reference outlives later growth of the list.
    return **children_.insert(children_.begin() + index, std::move(value));
}

std::unique_ptr<Value> Value::swapValueInt(int index, std::unique_ptr<Value> value) {
    std::unique_ptr<Value> old = removeValueInt(index);
    // Removing 1 from a, b, c leaves a, c, and inserting before 1 restores the position. `old`
    // must still live here, as its name passes to the newcomer.
    insertValueBeforeInt(index, std::move(value), old->name_);
    return old;
}

std::unique_ptr<Value> Value::removeValueInt(int index) {
    // Moved out first, since `erase` would otherwise destroy the child.
    std::unique_ptr<Value> old = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    old->parent_ = nullptr;
    return old;
}

}  // namespace TVEJson
