/*
 * Wraps one SQLite connection. Run finds or prepares the statement for its SQL text, binds the
 * values, takes a single step and resets the statement for its next use; Transaction puts a group
 * of such runs between BEGIN and COMMIT. The statements are declared after the connection, so they
 * are finalized first, as closing it requires.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace desktop {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

Database::Columns CurrentRow(sqlite3_stmt* statement) {
    Database::Columns row;
    for (int column = 0; column < sqlite3_data_count(statement); ++column) {
        // The text must be fetched before its length, since the fetch may convert the value. A
        // NULL column becomes an empty string.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) : path_(path) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    // Even a failed open usually gives a handle, which must be closed and which holds the error
    // text for Check.
    connection_.reset(connection);
    Check(code);
    // Set before the first statement, so that even this one waits up to 5 seconds for another
    // connection's lock.
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    // A commit is then one write to the log, which outlives a killed process, and no disk flush.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

Database::Columns Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    int position = 0;
    // SQLite numbers parameters from 1. It keeps old values across a reset, so each run must pass
    // all of them again.
    for (const Parameter& parameter : parameters) Bind(statement, ++position, parameter);
    Columns row = sqlite3_step(statement) == SQLITE_ROW ? CurrentRow(statement) : Columns{};
    Check(sqlite3_reset(statement));  // Repeats the error of a failed step.
    return row;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so work that reads and then writes cannot lose its turn in
    // between. It stands outside the try, as a failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures, a full disk among them, have rolled back already.
        if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // A failed preparation leaves an empty entry, so the next call tries again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::Bind(sqlite3_stmt* statement, int position, const Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the parameter need not outlive the call.
        Check(sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    } else {
        Check(sqlite3_bind_int64(statement, position, std::get<int64_t>(parameter)));
    }
}

void Database::Check(int code) const {
    if (code != SQLITE_OK) {
        throw std::runtime_error(path_ + ": " + sqlite3_errmsg(connection_.get()));
    }
}

}  // namespace desktop
