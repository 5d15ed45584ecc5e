#pragma once

#include <string>

#include "framework/services/json/Value.h"

namespace TVEJson {

// A document: at most one top value. Parsing is the cost, so keep a root that is asked often.
class Root : public Value {
public:
    Root() = default;
    explicit Root(const std::string& text) { parse(text.c_str()); }

    // Replaces the top value; text after it is ignored. Bad syntax throws `JsonError` and leaves
    // the document empty.
    void parse(const char* text);

    // Each throws `JsonError` when the top value is missing or of another kind.
    const Object& getObject() const { return Top(Type::Object).toObject(); }
    Object& getObject() { return Top(Type::Object).toObject(); }
    const Array& getArray() const { return Top(Type::Array).toArray(); }
    Array& getArray() { return Top(Type::Array).toArray(); }

    void linkValue(std::unique_ptr<Value> value);
    void setValue(const Value& value) { linkValue(value.clone()); }

    Type getType() const override { return Type::Root; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    Value& Top(Type type) const;
};

}  // namespace TVEJson
