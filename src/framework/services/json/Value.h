#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TVEJson {

class Array;
class Boolean;
class Number;
class Object;
class String;
class Visitor;

enum class Type { Root, Object, Array, String, Number, Boolean, Null };

// A node of a document. It owns its children, in their order, and iterates over them.
class Value {
    using Children = std::vector<std::unique_ptr<Value>>;

public:
    struct Iterator {
        Children::const_iterator child;

        const Value& operator*() const { return **child; }
        void operator++() { ++child; }
        bool operator==(const Iterator&) const = default;
    };

    Value() = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    virtual ~Value() = default;

    virtual Type getType() const = 0;
    bool isNull() const { return getType() == Type::Null; }

    // Each throws `JsonNull` when the value is of another kind.
    Boolean& toBoolean();
    Number& toNumber();
    String& toString();
    Array& toArray();
    Object& toObject();
    const Boolean& toBoolean() const;
    const Number& toNumber() const;
    const String& toString() const;
    const Array& toArray() const;
    const Object& toObject() const;

    // Returns whether the walk goes on.
    virtual bool traverse(Visitor& visitor) const = 0;
    // A deep copy, without the name and the parent.
    virtual std::unique_ptr<Value> clone() const = 0;

    // Empty unless the value is a member of an object.
    const std::string& name() const { return name_; }
    const Value* parent() const { return parent_; }

    int count() const { return static_cast<int>(children_.size()); }
    Iterator begin() const { return {children_.begin()}; }
    Iterator end() const { return {children_.end()}; }

protected:
    Value& ChildAt(int index) const { return *children_[index]; }
    static void RequireUnlinked(const Value& value);
    bool TraverseContainer(Visitor& visitor) const;
    std::unique_ptr<Value> WithClonedChildren(std::unique_ptr<Value> copy) const;

    Value& insertValueInt(std::unique_ptr<Value> value, std::string name = {});
    Value& insertValueBeforeInt(int index, std::unique_ptr<Value> value, std::string name = {});
    // Both return the child that was at the index, unlinked.
    std::unique_ptr<Value> swapValueInt(int index, std::unique_ptr<Value> value);
    std::unique_ptr<Value> removeValueInt(int index);

private:
    friend class Parser;

    Value* parent_ = nullptr;
    Children children_;
    std::string name_;
};

}  // namespace TVEJson
