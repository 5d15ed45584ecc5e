/*
 * Reads and writes the typed fields of a player's record, where numbers are kept as decimal text:
 * 250 coins are {"N":"250"}.
 */
#include "server/Player.h"

#include "engine/core/Text.h"
#include "server/JsonText.h"

namespace desktop {

std::string Player::Text(const std::string& field) const {
    const Json::Value& attribute = record[field];
    if (!attribute.isObject()) return {};
    // An object with neither member gives null here, whose text is empty.
    return attribute[attribute.isMember("N") ? "N" : "S"].asString();
}

int64_t Player::Number(const std::string& field) const { return engine::ToInt64(Text(field)); }

void Player::SetText(const std::string& field, const std::string& text) {
    record[field] = JsonObject({{"S", text}});
}

void Player::SetNumber(const std::string& field, int64_t number) {
    record[field] = JsonObject({{"N", std::to_string(number)}});
}

bool Player::Add(const std::string& field, int64_t amount) {
    int64_t sum = 0;
    // With the largest 64-bit number stored, adding 1 returns false before the field is written.
    if (__builtin_add_overflow(Number(field), amount, &sum)) return false;
    SetNumber(field, sum);
    return true;
}

}  // namespace desktop
