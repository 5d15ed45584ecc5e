#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/profile/PlayerProfile.h"

namespace slots {

// The player's record as the server sent it, completed with a default for whatever an older
// version of the game did not write.
class UserBlob {
public:
    // The profile says who a new record belongs to.
    UserBlob(const Json::Value& record, const PlayerProfile& profile);

    bool IsNew() const { return isNew_; }
    // The update that brings the server's record up to date; empty when it already is.
    const Json::Value& Upgrade() const { return upgrade_; }
    // On the server's clock; nothing until the first hourly bonus.
    std::optional<int64_t> LastBonusMilliseconds() const;
    void ReadInto(PlayerProfile& profile) const;

    struct Field {
        const char* key;
        const char* type;
        std::string defaultText;
    };
    // Fields that stand or fall together: when one is missing, all get their defaults.
    using Group = std::vector<Field>;

private:
    void Complete(const Group& group);
    void WriteDefaults(const Group& group);
    std::optional<std::string> Read(const Field& field) const;
    Totals ReadTotals() const;
    Segmentation ReadSegmentation() const;
    std::vector<std::string> MergedIDs(const char* key, const std::string& ownID) const;

    const Json::Value record_;
    bool isNew_ = false;
    std::map<std::string, std::string> texts_;
    Json::Value upgrade_{Json::objectValue};
};

}  // namespace slots
