#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Files.h"

namespace assets {

// An XML element, or, without a name, a run of text.
struct Element {
    std::string name = {};
    std::map<std::string, std::string> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    std::string place = {};  // file:line

    static Element Read(const Path& file);

    bool IsText() const { return name.empty(); }
    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    // The forms without a fallback throw when the attribute is missing.
    const std::string& Get(const std::string& attribute) const;
    std::string Get(const std::string& attribute, const std::string& fallback) const;
    double Number(const std::string& attribute) const;
    double Number(const std::string& attribute, double fallback) const;
    // The text directly inside, trimmed.
    std::string InnerText() const;

    std::string ToXml() const;
    [[noreturn]] void Fail(const std::string& reason) const;
};

Element TextElement(std::string text);

}  // namespace assets
