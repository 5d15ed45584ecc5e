/*
 * Turns raw text into the inside of a JSON string, byte by byte, with the short escapes where JSON
 * has them.
 */
#include "framework/services/json/Escape.h"

#include "engine/core/Text.h"

namespace TVEJson {

std::string Escape(std::string_view text) {
    std::string escaped;
    // The byte must be unsigned: as a negative char, 0xC3 would compare below the space and be
    // escaped.
    for (const unsigned char byte : text) {
        switch (byte) {
            case '\b': escaped += "\\b"; break;
            case '\t': escaped += "\\t"; break;
            case '\n': escaped += "\\n"; break;
            case '\f': escaped += "\\f"; break;
            case '\r': escaped += "\\r"; break;
            case '"': escaped += "\\\""; break;
            case '\\': escaped += "\\\\"; break;
            default: escaped += byte < ' ' ? engine::Format("\\u%04x", byte) : std::string(1, byte);
        }
    }
    return escaped;
}

}  // namespace TVEJson
