#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace desktop {

// One connection to an SQLite file, for one thread at a time. Every statement is prepared once
// and takes its values as bound parameters. Failures throw `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string>;
    using Columns = std::vector<std::string>;

    explicit Database(const std::string& path);

    // Gives the first row of the result; no columns when there is none.
    Columns Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Commits what `work` does, or none of it when it throws.
    void Transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);
    void Bind(sqlite3_stmt* statement, int position, const Parameter& parameter);
    void Check(int code) const;

    std::string path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace desktop
