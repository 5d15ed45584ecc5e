#pragma once

#include <map>
#include <string>

#include "source/Library.h"

namespace assets {

// The values that an expression can name: parameters and loop variables, then the library's.
class Scope {
public:
    explicit Scope(const Library& library) : library_(&library) {}

    const Library& library() const { return *library_; }
    void Set(const std::string& name, std::string value) { locals_[name] = std::move(value); }
    // Throws when the name is unknown.
    std::string ValueOf(const std::string& name) const;
    // The text with every ${expression} replaced by its value.
    std::string Fill(const std::string& text) const;

private:
    const Library* library_;
    std::map<std::string, std::string> locals_;
    int depth_ = 0;  // How many library values are being worked out, one inside the other.
};

}  // namespace assets
