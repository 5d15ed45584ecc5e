#pragma once

#include <string>

namespace assets {

class Scope;

// Every value is a text; arithmetic reads it as a number. Throws on a malformed expression.
std::string Evaluate(const std::string& expression, const Scope& scope);
// Anything but the empty text and 0.
bool IsTrue(const std::string& value);

}  // namespace assets
