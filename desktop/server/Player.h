#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace desktop {

// All that the server knows about one player. A stranger is a `Player` with nothing in it.
struct Player {
    // Each field is {"N": decimal text}, {"S": text} or an array of texts.
    Json::Value record{Json::objectValue};
    Json::Value unlockedMachines{Json::arrayValue};
    int64_t lastDailyBonus = 0;  // In seconds since the epoch.
    bool hasVisited = false;

    // The game writes a version into the record when it first fills it.
    bool HasProgress() const { return record.isMember("blobVersion"); }

    // Empty, or 0, when the record lacks the field.
    std::string Text(const std::string& field) const;
    int64_t Number(const std::string& field) const;
    void SetText(const std::string& field, const std::string& text);
    void SetNumber(const std::string& field, int64_t number);
    // False, with nothing changed, when the sum does not fit 64 bits.
    [[nodiscard]] bool Add(const std::string& field, int64_t amount);
};

}  // namespace desktop
