#include "gamedata/profile/BlobAttribute.h"

#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/RecordFields.h"

namespace slots::BlobAttribute {
namespace {

constexpr char kValue[] = "Value";

}  // namespace

Json::Value CreateJsonToSetData(const Json::Value& value, const char* type) {
    Json::Value attribute;
    attribute[kValue][type] = value;
    return attribute;
}

Json::Value TextUpdate(const char* key, const std::string& text) {
    Json::Value update;
    update[key] = CreateJsonToSetData(text, kText);
    return update;
}

Json::Value TotalsUpdate(const Totals& totals) {
    Json::Value update;
    for (const auto& total : record_field::kTotals) {
        update[total.key] = CreateJsonToSetData(total.write(totals), kNumber);
    }
    return update;
}

std::optional<std::string> ReadFromRecord(const Json::Value& record, const char* key,
                                          const char* type) {
    return StringOf(Member(Member(record, key), type));
}

std::optional<std::string> ReadFromUpdate(const Json::Value& update, const char* key,
                                          const char* type) {
    return ReadFromRecord(Member(update, key), kValue, type);
}

}  // namespace slots::BlobAttribute
