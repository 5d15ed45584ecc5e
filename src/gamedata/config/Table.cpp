#include "gamedata/config/Table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Text.h"
#include "framework/services/json/TVEJson.h"
#include "gamedata/Limits.h"

namespace slots {
namespace {

using TVEJson::Type;

// A whole number without a fraction, as the server would have written it.
std::string NumberText(double number) {
    if (!std::isfinite(number)) return "0";
    return engine::Format(std::trunc(number) == number ? "%.0f" : "%.15g", number);
}

}  // namespace

bool Row::Has(const std::string& member) const { return object_->Find(member) != nullptr; }

// The server writes most numbers as texts; a number, true or false written as such means the same.
std::string Row::Text(const std::string& member) const {
    const TVEJson::Value& value = object_->getValue(member);
    switch (value.getType()) {
        case Type::Number: return NumberText(value.toNumber().value());
        case Type::Boolean: return value.toBoolean().value() ? "1" : "0";
        default: return value.toString().text();
    }
}

std::optional<std::string> Row::Find(const std::string& member) const {
    const TVEJson::Value* value = object_->Find(member);
    if (!value) return std::nullopt;
    switch (value->getType()) {
        case Type::String:
        case Type::Number:
        case Type::Boolean: return Text(member);
        default: return std::nullopt;
    }
}

int Row::Int(const std::string& member) const { return engine::ToInt(Text(member)); }

int Row::IntOr(const std::string& member, int fallback) const {
    const auto text = Find(member);
    return text ? engine::ToInt(*text) : fallback;
}
int64_t Row::Coins(const std::string& member) const {
    return limits::kCoins.Hold(engine::ToInt64(Text(member)));
}
double Row::Double(const std::string& member) const { return engine::ToDouble(Text(member)); }

float Row::Float(const std::string& member) const {
    return static_cast<float>(std::clamp<double>(Double(member), -FLT_MAX, FLT_MAX));
}

int64_t Row::Number(const std::string& member) const {
    const TVEJson::Value& value = object_->getValue(member);
    return value.getType() == Type::Number ? value.toNumber().AsInt64()
                                           : engine::ToInt64(Text(member));
}

Row Row::Child(const std::string& member) const { return Row(object_->getObject(member)); }

Table Row::List(const std::string& member) const {
    const TVEJson::Array& array = object_->getArray(member);
    std::vector<Row> rows;
    rows.reserve(array.count());
    for (const TVEJson::Value& element : array) rows.emplace_back(element.toObject());
    return Table(std::move(rows));
}

Table Row::Entries(const std::string& member) const {
    std::vector<Row> rows;
    for (const TVEJson::Value& element : object_->getArray(member)) {
        if (element.getType() == Type::Object) rows.emplace_back(element.toObject());
    }
    return Table(std::move(rows));
}

const Row& Table::operator[](int index) const {
    index = std::max(index, 0);
    if (index >= size()) throw TVEJson::JsonNull("index out of range");
    return rows_[index];
}

std::optional<int> Table::IndexOf(const Test& matches, int from) const {
    for (int index = from; index < size(); ++index) {
        if (matches(rows_[index])) return index;
    }
    return std::nullopt;
}

std::optional<Row> Table::Find(const Test& matches, int from) const {
    const auto index = IndexOf(matches, from);
    return index ? std::optional(rows_[*index]) : std::nullopt;
}

std::optional<Row> Table::FindLast(const Test& matches) const {
    std::optional<Row> last;
    for (const Row& row : rows_) {
        if (matches(row)) last = row;
    }
    return last;
}

std::vector<std::string> Table::Column(const std::string& member) const {
    std::vector<std::string> texts;
    for (const Row& row : rows_) texts.push_back(row.Text(member));
    return texts;
}

Table::Test Where(const char* member, std::string text) {
    return [member, text = std::move(text)](const Row& row) { return row.Find(member) == text; };
}

Table::Test Where(const char* member, int value) {
    return [member, value](const Row& row) {
        const auto text = row.Find(member);
        return text && engine::ToInt(*text) == value;
    };
}

}  // namespace slots
