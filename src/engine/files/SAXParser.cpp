/*
 * Hands a whole file to expat in one call and passes its callbacks on to the delegate, which
 * travels through expat as the user data. The delegate hears events while the parsing runs, so it
 * may have received part of a document by the time `ParseFile` returns false.
 */
#include "engine/files/SAXParser.h"

#include <expat.h>

#include <memory>

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

void OnStart(void* delegate, const char* name, const char** pairs) {
    XmlAttributes attributes;
    // Names and values alternate up to a null: two attributes arrive as four pointers and the
    // null.
    for (; *pairs; pairs += 2) attributes.emplace(pairs[0], pairs[1]);
    static_cast<SAXDelegate*>(delegate)->StartElement(name, attributes);
}

void OnEnd(void* delegate, const char* name) {
    static_cast<SAXDelegate*>(delegate)->EndElement(name);
}

void OnText(void* delegate, const char* text, int length) {
    // Expat does not end the text with a null, so the length has to go along.
    static_cast<SAXDelegate*>(delegate)->Text({text, static_cast<size_t>(length)});
}

}  // namespace

std::string AttributeText(const XmlAttributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

bool SAXParser::ParseFile(const std::string& path) {
    const std::optional<std::string> xml = FileUtils::ReadFile(path);
    if (!xml) return false;

    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(encoding_.c_str()), XML_ParserFree);
    XML_SetUserData(parser.get(), &delegate_);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    const int length = static_cast<int>(xml->size());
    // `XML_TRUE` marks this as the last piece, which makes an element left open an error.
    if (XML_Parse(parser.get(), xml->data(), length, XML_TRUE) == XML_STATUS_OK) return true;

    LogFailure("%s, line %lu: %s", path.c_str(), XML_GetCurrentLineNumber(parser.get()),
               XML_ErrorString(XML_GetErrorCode(parser.get())));
    return false;
}

}  // namespace engine
