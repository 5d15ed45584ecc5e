/*
 * Reads XML files into trees of elements, gives access to their attributes and writes them back as
 * text. Reader receives expat's callbacks and keeps a stack of open elements: a start tag pushes,
 * an end tag pops and hands the finished element to its parent. Each element records the place
 * where it began, which the accessors use to report errors.
 */
#include "source/Element.h"

#include <expat.h>

#include "support/Error.h"
#include "support/Handle.h"
#include "support/Text.h"

namespace assets {
namespace {

class Reader {
public:
    explicit Reader(const Path& file) : file_(file) {
        // Hands this object's address to the static callbacks, so a Reader must stay where it was
        // built.
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), OnStart, OnEnd);
        XML_SetCharacterDataHandler(parser_.get(), OnText);
    }

    Element Read() {
        const std::string xml = ReadFile(file_);
        if (XML_Parse(parser_.get(), xml.data(), xml.size(), true) != XML_STATUS_OK) {
            throw SourceError(Place(), XML_ErrorString(XML_GetErrorCode(parser_.get())));
        }
        // After a successful parse just the document entry is left on the stack, and well-formed
        // XML has exactly one root below it.
        return std::move(open_.front().children.front());
    }

private:
    static void OnStart(void* self, const char* name, const char** attributes) {
        Reader& reader = *static_cast<Reader*>(self);
        Element element{.name = name, .place = reader.Place()};
        // expat passes names and values in turn, ended by a null pointer.
        for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
        reader.open_.push_back(std::move(element));
    }

    static void OnEnd(void* self, const char*) {
        auto& open = static_cast<Reader*>(self)->open_;
        Element element = std::move(open.back());
        open.pop_back();
        // Drops the blank runs between tags once the element is complete. A run with any visible
        // text keeps its outer blanks.
        std::erase_if(element.children, [](const Element& child) {
            return child.IsText() && Trim(child.text).empty();
        });
        // The back of the stack is now the parent; for the root it is the document entry.
        open.back().children.push_back(std::move(element));
    }

    static void OnText(void* self, const char* text, int length) {
        Reader& reader = *static_cast<Reader*>(self);
        auto& siblings = reader.open_.back().children;
        // expat may deliver one run of text in several calls, for instance around line ends and
        // entities, so pieces are joined until another element comes between.
        if (siblings.empty() || !siblings.back().IsText()) {
            siblings.push_back({.place = reader.Place()});
        }
        siblings.back().text.append(text, length);
    }

    std::string Place() const {
        return file_.string() + ":" + std::to_string(XML_GetCurrentLineNumber(parser_.get()));
    }

    Path file_;
    Handle<XML_ParserStruct, XML_ParserFree> parser_{XML_ParserCreate("UTF-8")};
    std::vector<Element> open_{1};  // The document, then each element not yet closed.
};

void AppendEscaped(const std::string& text, std::string& xml) {
    for (const char letter : text) {
        switch (letter) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            case '"': xml += "&quot;"; break;
            default: xml += letter;
        }
    }
}

// Attributes come out in the map's sorted order and places are left out. Reordering attributes in
// a source, or moving an element to another line, therefore gives the same text, which matters
// where it serves as a recipe.
void AppendXml(const Element& element, std::string& xml) {
    if (element.IsText()) return AppendEscaped(element.text, xml);
    xml += "<" + element.name;
    for (const auto& [name, value] : element.attributes) {
        xml += " " + name + "=\"";
        AppendEscaped(value, xml);
        xml += '"';
    }
    xml += element.children.empty() ? "/>" : ">";
    for (const Element& child : element.children) AppendXml(child, xml);
    if (!element.children.empty()) xml += "</" + element.name + ">";
}

}  // namespace

Element Element::Read(const Path& file) { return Reader(file).Read(); }

// The reference points into this element and lasts until that attribute is removed or the element
// is gone.
const std::string& Element::Get(const std::string& attribute) const {
    if (!Has(attribute)) Fail("<" + name + "> needs '" + attribute + "'");
    return attributes.at(attribute);
}

// Returns a copy, since the fallback may be a temporary.
std::string Element::Get(const std::string& attribute, const std::string& fallback) const {
    return Has(attribute) ? Get(attribute) : fallback;
}

double Element::Number(const std::string& attribute) const {
    // ToNumber sees just the text, so Blame is given the place.
    return Blame(place, [&] { return ToNumber(Get(attribute)); });
}

double Element::Number(const std::string& attribute, double fallback) const {
    return Has(attribute) ? Number(attribute) : fallback;
}

std::string Element::InnerText() const {
    std::string inner;
    // Elements read from a file hold their text in nameless children, so nested text is left out:
    // <a>x<b>y</b>z</a> gives "xz".
    for (const Element& child : children) inner += child.text;
    return Trim(inner);
}

std::string Element::ToXml() const {
    std::string xml;
    AppendXml(*this, xml);
    return xml;
}

void Element::Fail(const std::string& reason) const { throw SourceError(place, reason); }

Element TextElement(std::string text) { return {.text = std::move(text)}; }

}  // namespace assets
