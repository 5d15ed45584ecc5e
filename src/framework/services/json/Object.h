#pragma once

#include <string_view>

#include "framework/services/json/Value.h"

namespace TVEJson {

// Named members in document order. Of two members with one name, lookups find the first.
class Object : public Value {
public:
    // Null when there is no such member.
    const Value* Find(std::string_view name) const;

    // Each throws `JsonNull` when the member is missing or of another kind.
    const Value& getValue(std::string_view name) const;
    Value& getValue(std::string_view name);
    const Object& getObject(std::string_view name) const { return getValue(name).toObject(); }
    const Array& getArray(std::string_view name) const { return getValue(name).toArray(); }
    const String& getString(std::string_view name) const { return getValue(name).toString(); }
    const Number& getNumber(std::string_view name) const { return getValue(name).toNumber(); }

    // A value that is linked takes the place of the member of that name, or is appended.
    // `linkValue` owns the value only once it has returned, and refuses one that has a parent.
    Value* linkValue(std::string_view name, Value* value);
    Value* linkValueSafe(std::string_view name, std::unique_ptr<Value> value);
    void setValue(std::string_view name, const Value& value);
    Object& createObject(std::string_view name);
    Array& createArray(std::string_view name);
    void removeValue(std::string_view name);

    Type getType() const override { return Type::Object; }
    bool traverse(Visitor& visitor) const override { return TraverseContainer(visitor); }
    std::unique_ptr<Value> clone() const override;

private:
    // The count when there is no such member.
    int IndexOf(std::string_view name) const;
    int ExistingIndexOf(std::string_view name) const;
};

}  // namespace TVEJson
