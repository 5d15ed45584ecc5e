#pragma once

#include <string>

// A set of ids as the record keeps it: the text of a JSON object such as {"a_17":1,"a_22":1}.
// A text that is not a JSON object counts as the empty set.
namespace slots::id_set {

inline constexpr char kEmpty[] = "{}";

bool IsValid(const std::string& text);
bool Contains(const std::string& text, const std::string& id);
// New ids go to the end; the result is always valid.
std::string With(const std::string& text, const std::string& id);
std::string Union(std::string text, const std::string& other);

}  // namespace slots::id_set
