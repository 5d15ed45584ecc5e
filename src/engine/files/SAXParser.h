#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

// Empty when the element has no such attribute.
std::string AttributeText(const XmlAttributes& attributes, std::string_view name);

// Hears of an XML document's content in document order.
class SAXDelegate {
public:
    virtual ~SAXDelegate() = default;

    virtual void StartElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void EndElement(const std::string& name) = 0;
    // One run of text may arrive in several pieces.
    virtual void Text(std::string_view /*text*/) {}
};

// Reads XML for a delegate, which always receives UTF-8.
class SAXParser {
public:
    explicit SAXParser(SAXDelegate& delegate, std::string encoding = "UTF-8")
        : delegate_(delegate), encoding_(std::move(encoding)) {}

    // False when the file cannot be read or, with a log line, when it is not well-formed.
    // The path is one that `FileUtils` takes.
    bool ParseFile(const std::string& path);

private:
    SAXDelegate& delegate_;
    std::string encoding_;
};

}  // namespace engine
