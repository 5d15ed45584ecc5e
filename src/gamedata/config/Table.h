#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TVEJson {
class Object;
}

// Views into a parsed server document, in which most numbers are written as texts. They throw
// `TVEJson::JsonError` for whatever is missing or of another kind.
namespace slots {

class Table;

// A JSON object.
class Row {
public:
    explicit Row(const TVEJson::Object& object) : object_(&object) {}

    bool Has(const std::string& member) const;
    // A number, true or false reads as its text.
    std::string Text(const std::string& member) const;
    // The same, but nothing for a member that is missing or holds an object, an array or null.
    std::optional<std::string> Find(const std::string& member) const;
    int Int(const std::string& member) const;
    // What a member that `Find` does not find reads as instead.
    int IntOr(const std::string& member, int fallback) const;
    int64_t Coins(const std::string& member) const;  // Held to `limits::kCoins`.
    float Float(const std::string& member) const;
    double Double(const std::string& member) const;
    // For the few members that are JSON numbers, which may come as texts; without the fraction.
    int64_t Number(const std::string& member) const;
    Row Child(const std::string& member) const;
    Table List(const std::string& member) const;
    // The same without the elements that are not objects, for a list whose entries stand alone.
    Table Entries(const std::string& member) const;

    const TVEJson::Object& object() const { return *object_; }

private:
    const TVEJson::Object* object_;
};

// A JSON array of objects.
class Table {
public:
    using Test = std::function<bool(const Row&)>;

    explicit Table(std::vector<Row> rows) : rows_(std::move(rows)) {}

    int size() const { return static_cast<int>(rows_.size()); }
    // A negative index reads the first row.
    const Row& operator[](int index) const;
    const Row& Last() const { return (*this)[size() - 1]; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    std::optional<int> IndexOf(const Test& matches, int from = 0) const;
    std::optional<Row> Find(const Test& matches, int from = 0) const;
    std::optional<Row> FindLast(const Test& matches) const;
    std::vector<std::string> Column(const std::string& member) const;

private:
    std::vector<Row> rows_;
};

// Tests for a row whose member is the given text, or reads as the given integer. A row without
// such a member does not match.
Table::Test Where(const char* member, std::string text);
Table::Test Where(const char* member, int value);

}  // namespace slots
