// Damaged settings and database files met on the way into a game: the main
// window's load reads the password from Torvane.ini and opens Torvane.db,
// then the start loads the remembered menu choices. Whatever the files hold,
// nothing crashes, the marks keep their starting state where the file cannot
// be read, and the error log says which file was wrong.

#include "model/pieces.h"
#include "setup/preferences.h"
#include "setup/start_fixture.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class DamagedFiles : public StartFixture {
protected:
    FrmMap* f = nullptr;

    void SetUp() override
    {
        StartFixture::SetUp();
        gbytTileSize = 32;
        gintMapColumns = gintMapRows = 30;
        // No start variant: only the load's own steps and the preferences.
        gbytGameType = 0;
        gbytStartMode = 0;
    }

    void startUp()
    {
        f = new FrmMap;
        f->Form_Load();
        StartingAnyGameGetUserPreferencesP();
    }

    bool startingMarks() const
    {
        return f->mnuAutoSaveOn->isChecked() && f->mnuSoundOn->isChecked() && f->mnuMidiOff->isChecked() &&
               f->mnuYourFast->isChecked();
    }

    static void writeFile(const fs::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string readFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string junk(size_t size, uint32_t seed)
    {
        std::mt19937 rng(seed);
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(rng() & 0xFF);
        return bytes;
    }
};

TEST_F(DamagedFiles, ASettingsFileOfAnyShapeStillOpensTheDatabase)
{
    const struct {
        const char* name;
        std::string ini;
        const char* password; // the one the database is opened with
    } rows[] = {
        {"binary junk", junk(4096, 7), "pandu"},
        {"no line end after the last line", "[Database]\r\nPassword=kept", "kept"},
        {"a megabyte line inside the section", "[Database]\n" + std::string(1 << 20, 'x') + "\nPassword=kept\n",
         "kept"},
        {"a section head without its bracket", "[Database\nPassword=lost\n", "pandu"},
        {"a bracket and nothing else", "[\n]\n=\n[]=x\nPassword=lost\n", "pandu"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        closeWindows();
        fs::remove(databasePath());
        writeFile(settingsPath(), row.ini);
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);

        startUp();
        EXPECT_EQ(gstrConnectionString.password, row.password);
        EXPECT_TRUE(gobjGameConnection.isOpen());
        EXPECT_TRUE(startingMarks());
        EXPECT_EQ(errorLog(), "");
        // The next start finds the same password.
        EXPECT_EQ(iniRead(settingsPath(), "Database", "Password"), row.password);
    }
}

TEST_F(DamagedFiles, ADamagedDatabaseIsReportedLeftAsItIsAndTheMarksStay)
{
    // A real database whose remembered choices differ from the starting
    // marks, its preferences written after enough other pages that cutting
    // the file short cuts them off.
    const auto makeDatabase = [] {
        fs::remove(databasePath());
        Database db;
        db.open(ConnectionString{databasePath(), databasePasswordSetting()}, true);
        db.execute("CREATE TABLE tblFiller (fldText TEXT)");
        Statement insert = db.prepare("INSERT INTO tblFiller (fldText) VALUES (?)");
        for (int i = 0; i < 64; ++i) {
            insert.reset();
            insert.bind(1, std::string(2000, static_cast<char>('a' + i % 26))).run();
        }
        ensurePreferencesTable(db);
        db.execute("UPDATE tblPreferences SET fldLastSelected = 'Slow' WHERE fldSortOrder = 4");
    };
    makeDatabase();
    const std::string whole = readFile(databasePath());
    ASSERT_GT(whole.size(), 64u * 2000u);

    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"random bytes", junk(8192, 11)},
        {"cut inside the header", whole.substr(0, 50)},
        {"cut after the first page", whole.substr(0, 4096)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut mid-page", whole.substr(0, whole.size() - 1000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        closeWindows();
        writeFile(databasePath(), row.bytes);
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);

        startUp();
        EXPECT_TRUE(startingMarks()) << "no choice is read from a damaged file";
        const std::string log = errorLog();
        EXPECT_NE(log.find("Torvane.db"), std::string::npos) << log;
        EXPECT_NE(log.find("~StartingAnyGameGetUserPreferencesP~Database"), std::string::npos) << log;
        closeWindows();
        EXPECT_EQ(readFile(databasePath()), row.bytes) << "the damaged file is kept for the player to mend";
    }
}

} // namespace
