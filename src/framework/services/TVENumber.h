#pragma once

#include "engine/core/Ref.h"

// An int, float or double that has to travel as an object, such as a notification's data.
template <typename T>
class TVENumber : public engine::Object {
public:
    explicit TVENumber(T value) : value_(value) {}

    static engine::Ref<TVENumber> numberWithValue(T value) {
        return engine::MakeRef<TVENumber>(value);
    }

    T getValue() const { return value_; }

private:
    T value_;
};
