/*
 * Notes notifications as short texts, so that a test can compare a whole sequence at once. Each
 * delivery adds a note in order, and Take hands the notes over and leaves the list empty, so two
 * calls never return the same delivery.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "framework/services/Observations.h"
#include "framework/services/TVENumber.h"

namespace test {

// Notes the notifications of some names as they are delivered: "name", or "name:data".
class Heard {
public:
    explicit Heard(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The callback keeps `this`, so a Heard must not move while it observes.
            observations_.Add(name, [this, name](engine::Object* data) {
                notes_.push_back(data ? name + ":" + Describe(data) : name);
            });
        }
    }

    // What was delivered since the last call.
    std::vector<std::string> Take() { return std::exchange(notes_, {}); }

private:
    static std::string Describe(const engine::Object* data) {
        // The "#" tells the number 3 from the text "3".
        if (auto* number = dynamic_cast<const TVENumber<int>*>(data)) {
            return "#" + std::to_string(number->getValue());
        }
        auto* array = dynamic_cast<const engine::Array*>(data);
        if (!array) return engine::TextOf(data);
        std::string elements;
        // Arrays are described recursively: the texts 1 and 2 give "<1><2>", and an empty array
        // gives nothing.
        for (const auto& element : *array) elements += "<" + Describe(element.get()) + ">";
        return elements;
    }

    tolvane::Observations observations_;
    std::vector<std::string> notes_;
};

}  // namespace test
