#pragma once
// The game's database: one SQLCipher file opened with a password, reached only
// through prepared statements with bound values. Failures throw DatabaseError,
// which the calling procedure's guard writes to the error log.

#include "platform/guard.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : RuntimeError {
    using RuntimeError::RuntimeError;
};

// Where the database is and the password that opens it.
struct ConnectionString {
    std::filesystem::path dataSource;
    std::string password;
};

// "Torvane.db" in the program folder.
std::filesystem::path databasePath();

// The database password from the settings file. The first run writes the
// game's original password there, so the setting is the only place it lives.
std::string databasePasswordSetting();

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    // Parameters count from 1, as in the SQL text's "?" order.
    Statement& bind(int index, int64_t value);
    Statement& bind(int index, std::string_view text);
    // Moves to the next row; false when there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int64_t columnInt(int column) const;
    // As the game holds text (an earlier build stored a player's name in
    // one-byte letters).
    std::string columnText(int column) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    void check(int rc, const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    ~Database();

    // Opens the file with the connection's password and proves the password by
    // reading the schema. With create the file is made when missing. Throws on
    // a missing or unreadable file or a wrong password; stays closed then.
    // Every connection waits a few seconds for another copy of the game's
    // lock on the file instead of failing at once.
    void open(const ConnectionString& connection, bool create = false);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Open with this connection string on the very file it opened: not
    // deleted or replaced since.
    bool isOpenOn(const ConnectionString& connection) const;

    Statement prepare(std::string_view sql);
    // A statement without parameters or rows, such as CREATE TABLE.
    void execute(std::string_view sql);
    bool hasTable(std::string_view name);
    // Runs body inside a write transaction, taken at once so that two copies
    // of the game queue for it; any failure rolls it back and is rethrown.
    void transaction(const std::function<void()>& body);

private:
    sqlite3* db_ = nullptr;
    std::string file_;
    ConnectionString connection_;
    // The opened file's identity (device, inode), to notice a replaced file.
    std::pair<uint64_t, uint64_t> identity_{};
};
