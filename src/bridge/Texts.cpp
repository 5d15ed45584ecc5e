/*
 * Turns dictionaries into paired lists or an encoded query string. `QueryOf` encodes keys and
 * values separately, which keeps its own "=" and "&" readable as separators.
 */
#include "bridge/Texts.h"

#include "engine/core/Dictionary.h"

namespace bridge {
namespace {

constexpr std::string_view kUnreserved =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

}  // namespace

Texts KeysOf(const engine::Dictionary& dictionary) {
    Texts keys;
    for (const auto& entry : dictionary) keys.push_back(entry.key);
    return keys;
}

Texts ValuesOf(const engine::Dictionary& dictionary) {
    Texts values;
    for (const auto& entry : dictionary) values.push_back(engine::TextOf(entry.object.get()));
    return values;
}

std::string PercentEncoded(std::string_view value) {
    std::string encoded;
    for (const char byte : value) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast stops a negative `char` from widening: byte 0xE9 becomes "%E9", not
            // "%FFFFFFE9". A space becomes "%20".
            encoded += engine::Format("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string QueryOf(const engine::Dictionary& dictionary) {
    std::string query;
    for (const auto& [key, value] : dictionary) {
        // An earlier pair leaves at least "=", so this test is false just for the first one.
        if (!query.empty()) query += '&';
        query += PercentEncoded(key) + '=' + PercentEncoded(engine::TextOf(value.get()));
    }
    return query;
}

}  // namespace bridge
