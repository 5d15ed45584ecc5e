#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Text.h"
#include "framework/services/json/Value.h"

// The leaves of a document.
namespace TVEJson {

class String : public Value {
public:
    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // The server sends most numbers as strings. A text that is not a number reads as 0.
    int AsInt() const { return engine::ToInt(text_); }
    int64_t AsInt64() const { return engine::ToInt64(text_); }
    double AsDouble() const { return engine::ToDouble(text_); }

    Type getType() const override { return Type::String; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    std::string text_;
};

class Number : public Value {
public:
    explicit Number(double value) : value_(value) {}

    double value() const { return value_; }
    // Truncated, and held within the range of the type.
    int AsInt() const;
    int64_t AsInt64() const;

    Type getType() const override { return Type::Number; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    double value_;
};

class Boolean : public Value {
public:
    explicit Boolean(bool value) : value_(value) {}

    bool value() const { return value_; }

    Type getType() const override { return Type::Boolean; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    bool value_;
};

class Null : public Value {
public:
    Type getType() const override { return Type::Null; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;
};

}  // namespace TVEJson
