/*
 * Wraps the SQLCipher C interface in two move-only owning types. Database opens the keyed file,
 * proves the key by reading the schema and hands out Statements. A Statement binds, steps and
 * reads the columns of one prepared query. Every sqlite failure becomes a DatabaseError whose text
 * names the file. The password comes from the settings file, which is seeded with a default on
 * first use.
 */
#include "platform/database.h"

#include "platform/held_text.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"

#include <sqlcipher/sqlite3.h>

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The section and key in the settings file that hold the database password.
const char* const kPasswordSection = "Database";
const char* const kPasswordKey = "Password";

// Long enough for another copy's register write or preferences start.
constexpr int kBusyWaitMs = 5000;

// The file's device and inode, or nothing when stat fails, so isOpenOn can tell a replaced file
// from the one opened.
std::optional<std::pair<uint64_t, uint64_t>> identityOf(const fs::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return std::nullopt;
    return std::pair<uint64_t, uint64_t>{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

// With a handle, sqlite's message for its last error; without one, the generic text for rc.
std::string messageOf(sqlite3* db, int rc)
{
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// A failure after the file opened names the file, and says so when it is
// damaged, so the log tells the player which file to mend.
std::string failureOf(sqlite3* db, int rc, const char* what)
{
    // Falls back to the word database when there is no handle or the main file has no name.
    std::string file = "database";
    if (const char* path = db ? sqlite3_db_filename(db, "main") : nullptr; path && *path)
        file = fs::path(path).filename().string();
    std::string text = "Database " + file + " " + what + ": " + messageOf(db, rc);
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB)
        text += " (a damaged file)";
    return text;
}

} // namespace

fs::path databasePath() { return programFolder() / "Torvane.db"; }

std::string databasePasswordSetting()
{
    const fs::path ini = settingsPath();
    // A stored value is returned as it stands, even an empty one; open() then refuses the empty
    // password.
    if (auto stored = iniRead(ini, kPasswordSection, kPasswordKey))
        return *stored;
    // The setting's default: the password the game's database always had.
    const std::string original = "pandu";
    // Written into the settings file so that later runs read it from there.
    iniWrite(ini, kPasswordSection, kPasswordKey, original);
    return original;
}

// --- Statement ---------------------------------------------------------------

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), statement_(std::exchange(other.statement_, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement this one held is finalized before taking the other's; finalizing a null
        // handle does nothing, so an empty Statement needs no check.
        sqlite3_finalize(statement_);
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::check(int rc, const char* what) const
{
    if (rc != SQLITE_OK)
        throw DatabaseError(failureOf(db_, rc, what));
}

Statement& Statement::bind(int index, int64_t value)
{
    // A failing bind, such as an index past the last parameter, becomes a DatabaseError through
    // check.
    check(sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes sqlite copy the text, so the view need not outlive the call.
    check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

bool Statement::step()
{
    // Any other code, such as busy after the wait or a constraint failure, throws.
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DatabaseError(failureOf(db_, rc, "step"));
}

void Statement::run()
{
    // Steps until done and drops any rows the statement yields.
    while (step()) {
    }
}

void Statement::reset()
{
    // Rewinds and clears every bound value, so the next run must bind again; an unbound parameter
    // reads as NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::columnText(int column) const
{
    // A NULL column gives a null pointer and becomes an empty string. The byte count is taken
    // after the text, so it measures that text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? heldText(std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))))
                : std::string();
}

// --- Database ----------------------------------------------------------------

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), file_(std::move(other.file_)),
      connection_(std::move(other.connection_)), identity_(other.identity_)
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        // The connection held here is closed before the other's is taken.
        close();
        db_ = std::exchange(other.db_, nullptr);
        file_ = std::move(other.file_);
        connection_ = std::move(other.connection_);
        identity_ = other.identity_;
    }
    return *this;
}

Database::~Database() { close(); }

void Database::open(const ConnectionString& connection, bool create)
{
    // Any earlier connection is closed first, so a failed open leaves this object closed. file_ is
    // set before the checks so that every message names the file.
    close();
    file_ = connection.dataSource.filename().string();
    std::error_code ec;
    if (!create && !fs::exists(connection.dataSource, ec))
        throw DatabaseError("Database " + file_ + " is missing: " + connection.dataSource.string());
    // The cipher refuses an empty key without a reason of its own.
    if (connection.password.empty())
        throw DatabaseError("Database " + file_ + " cannot be opened: the database password in Torvane.ini is empty");

    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(connection.dataSource.string().c_str(), &db, flags, nullptr);
    // Waits up to kBusyWaitMs for another process's lock before reporting busy.
    if (rc == SQLITE_OK)
        rc = sqlite3_busy_timeout(db, kBusyWaitMs);
    if (rc == SQLITE_OK)
        rc = sqlite3_key(db, connection.password.data(), static_cast<int>(connection.password.size()));
    // The key is only tried on the first read: a wrong password or a file that
    // is no database fails here.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = messageOf(db, rc);
        if (rc == SQLITE_NOTADB)
            why += " (wrong database password in Torvane.ini, or a damaged file)";
        // The half-opened handle is closed here, so db_ stays null after any failure.
        sqlite3_close(db);
        throw DatabaseError("Database " + file_ + " cannot be opened: " + why);
    }
    db_ = db;
    connection_ = connection;
    identity_ = identityOf(connection.dataSource).value_or(std::pair<uint64_t, uint64_t>{});
}

bool Database::isOpenOn(const ConnectionString& connection) const
{
    // A file that stat cannot read gives no identity, which never equals the stored pair, so a
    // deleted file counts as not open on.
    return db_ && connection.dataSource == connection_.dataSource && connection.password == connection_.password &&
           identityOf(connection.dataSource) == identity_;
}

void Database::close()
{
    if (db_) {
        // close_v2 lets Statements still alive finish; sqlite frees the connection once the last
        // one is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

Statement Database::prepare(std::string_view sql)
{
    if (!db_)
        throw DatabaseError("Database " + file_ + " is not open");
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so sql need not end in a zero byte; only its first statement is
    // compiled.
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK)
        throw DatabaseError(failureOf(db_, rc, "prepare"));
    return Statement(db_, statement);
}

void Database::execute(std::string_view sql) { prepare(sql).run(); }

void Database::transaction(const std::function<void()>& body)
{
    // IMMEDIATE takes the write lock before body runs, waiting up to the busy timeout, so a second
    // copy queues here instead of failing midway.
    execute("BEGIN IMMEDIATE");
    try {
        body();
        execute("COMMIT");
    } catch (...) {
        // Some failures end the transaction themselves; only an open one is rolled back.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The body's own failure reaches the caller; the rollback's result is ignored.
        throw;
    }
}

bool Database::hasTable(std::string_view name)
{
    // The name is bound as a value, never pasted into the SQL.
    Statement query = prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, name);
    // count(*) always yields one row, so the count alone decides.
    return query.step() && query.columnInt(0) > 0;
}
