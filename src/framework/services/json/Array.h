#pragma once

#include "framework/services/json/Value.h"

namespace TVEJson {

// Elements in order. A negative index means the first; one past the end throws `JsonNull`.
class Array : public Value {
public:
    enum class LinkMode { Append, InsertBefore, Replace };

    const Value& getValue(int index) const { return ChildAt(Existing(index)); }
    Value& getValue(int index) { return ChildAt(Existing(index)); }
    const Object& getObject(int index) const { return getValue(index).toObject(); }
    const Array& getArray(int index) const { return getValue(index).toArray(); }
    const String& getString(int index) const { return getValue(index).toString(); }
    const Number& getNumber(int index) const { return getValue(index).toNumber(); }

    // `linkValueInt` owns the value only once it has returned, and refuses one that has a parent.
    Value* linkValueInt(Value* value, int index, LinkMode mode);
    Value* linkValueSafe(std::unique_ptr<Value> value, int index = 0,
                         LinkMode mode = LinkMode::Append);
    void removeValue(int index) { removeValueInt(Existing(index)); }

    Type getType() const override { return Type::Array; }
    bool traverse(Visitor& visitor) const override { return TraverseContainer(visitor); }
    std::unique_ptr<Value> clone() const override;

private:
    int Existing(int index) const;
};

}  // namespace TVEJson
