/*
 * Checks Database against a file in a temporary folder: a fixture writes one table with a bound
 * row, and the tests reopen that file to read the row back, confirm its first bytes are not a
 * plain SQLite header, and confirm each failed open throws and leaves it closed. A last test
 * covers the database password kept in the settings file.
 */
#include "platform/database.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DatabaseFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file lives inside dir, so each test gets a fresh one that goes away with the fixture.
    ConnectionString connection{fs::path(dir.path().toStdString()) / "Torvane.db", "secret"};

    void createWithOneRow()
    {
        Database db;
        // Passing true lets open create the file; the later opens without it fail on a missing
        // file, as the missing-file row checks.
        db.open(connection, true);
        db.execute("CREATE TABLE t (k INTEGER, v TEXT)");
        // The quote and semicolon go in through bind, so they are stored as plain text and must
        // read back unchanged.
        db.prepare("INSERT INTO t (k, v) VALUES (?, ?)").bind(1, 7).bind(2, "it's; DROP TABLE t").run();
    }
};

TEST_F(DatabaseFile, BoundValuesGoInAndComeBackUnchanged)
{
    createWithOneRow();
    Database db;
    db.open(connection);
    EXPECT_TRUE(db.hasTable("t"));
    EXPECT_FALSE(db.hasTable("u"));
    Statement query = db.prepare("SELECT k, v FROM t WHERE k = ?");
    query.bind(1, 7);
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.columnInt(0), 7);
    EXPECT_EQ(query.columnText(1), "it's; DROP TABLE t");
    // A second step returning false shows exactly one row matched.
    EXPECT_FALSE(query.step());
}

TEST_F(DatabaseFile, TheFileIsEncrypted)
{
    createWithOneRow();
    std::ifstream in(connection.dataSource, std::ios::binary);
    std::string head(16, '\0');
    in.read(head.data(), 16);
    // An unencrypted SQLite file begins with these 16 header bytes, so any difference shows the
    // file is not stored in plain form.
    EXPECT_NE(head, std::string("SQLite format 3\0", 16));
}

TEST_F(DatabaseFile, FailuresThrowAClearMessageAndLeaveItClosed)
{
    createWithOneRow();
    struct Row {
        const char* name;
        ConnectionString connection;
        const char* expectedText;
    } rows[] = {
        {"wrong password", {connection.dataSource, "guess"}, "wrong database password in Torvane.ini"},
        {"missing file", {connection.dataSource.parent_path() / "None.db", "secret"}, "is missing"},
        {"not a database", {connection.dataSource.parent_path() / "Junk.db", "secret"}, "cannot be opened"},
        {"empty password", {connection.dataSource, ""}, "cannot be opened: the database password in Torvane.ini is empty"},
    };
    // Junk.db is written before the loop, so the not-a-database row opens a file that exists but
    // holds 4096 bytes of x.
    std::ofstream(rows[2].connection.dataSource, std::ios::binary) << std::string(4096, 'x');
    for (const Row& row : rows) {
        Database db;
        try {
            db.open(row.connection);
            ADD_FAILURE() << row.name << ": opened";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(row.expectedText), std::string::npos) << row.name << ": " << e.what();
        }
        EXPECT_FALSE(db.isOpen()) << row.name;
        // After a failed open the object must refuse work, not act on a half-open handle.
        EXPECT_THROW(db.prepare("SELECT 1"), DatabaseError) << row.name;
    }
}

TEST(DatabasePassword, FirstRunWritesTheDefaultToTheSettingsFileThenReadsIt)
{
    // Without the settings file, databasePasswordSetting takes its first-run path and writes the
    // default.
    fs::remove(settingsPath());
    const std::string first = databasePasswordSetting();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(iniRead(settingsPath(), "Database", "Password"), first);

    ASSERT_TRUE(iniWrite(settingsPath(), "Database", "Password", "changed"));
    EXPECT_EQ(databasePasswordSetting(), "changed");
    // Removed again so later runs also start without the file.
    fs::remove(settingsPath());
}

} // namespace
