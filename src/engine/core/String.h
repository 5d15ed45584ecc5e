#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Text.h"

namespace engine {

// A text as a counted object: a leaf of an array or dictionary, or a notification's payload.
class String : public Object {
public:
    explicit String(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    int AsInt() const { return ToInt(text_); }
    float AsFloat() const { return static_cast<float>(ToDouble(text_)); }
    double AsDouble() const { return ToDouble(text_); }
    bool AsBool() const { return ToBool(text_); }

    bool Equals(const Object* other) const override;

private:
    std::string text_;
};

// The text of a string object; empty for null and for any other kind of object.
const std::string& TextOf(const Object* object);

}  // namespace engine
