/*
 * Checks the four stored preference rows (autosave, sound, midi and your own move speed) against
 * the main window's menu marks and the globals those marks set. A fixture opens a main window over
 * a fresh database and enables its controls; its helpers read or replace the rows over their own
 * connection, so a test can compare what a menu click wrote, or set rows and see what the reader
 * makes of them. The cases run from first-run defaults and writes on each click through the
 * sounds-off lock, disabled controls, unknown, missing and extra rows, a failed first run and a
 * wrong password.
 */
#include "combat/invisibility.h"
#include "display/sound_switches.h"
#include "setup/preferences.h"
#include "setup/start_fixture.h"
#include "turns/turn_state.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A main window over a fresh database with the four rows, its controls
// enabled as a start leaves them.
class Preferences : public StartFixture {
protected:
    FrmMap* f = nullptr;

    void SetUp() override
    {
        StartFixture::SetUp();
        f = mainWindowOverFreshPreferences();
        // Without this every click changes only the globals and writes nothing, as
        // NothingIsWrittenBeforeAStartEnablesTheControls shows.
        f->ControlsEnabled = true;
    }

    // Opens a fresh connection each call so it sees what the window committed; ordering by
    // fldSortOrder gives autosave, sound, midi, speed.
    static std::vector<std::string> storedRows()
    {
        Database db;
        db.open(gstrConnectionString);
        std::vector<std::string> rows;
        for (Statement q = db.prepare("SELECT fldLastSelected FROM tblPreferences ORDER BY fldSortOrder"); q.step();)
            rows.push_back(q.columnText(0));
        return rows;
    }

    // Replaces the whole table with the values numbered 1 to n; any count is allowed, so a test
    // can store fewer or more than four rows. The one prepared insert is reset before each new
    // binding.
    static void store(const std::vector<std::string>& values)
    {
        Database db;
        db.open(gstrConnectionString);
        db.execute("DELETE FROM tblPreferences");
        Statement insert = db.prepare("INSERT INTO tblPreferences (fldSortOrder, fldLastSelected) VALUES (?, ?)");
        for (size_t i = 0; i < values.size(); ++i) {
            insert.reset();
            insert.bind(1, static_cast<int64_t>(i + 1)).bind(2, values[i]).run();
        }
    }

    // Returns the names of the checked actions in the order given, so comparing with a one-name
    // list proves exactly one of them is checked.
    std::vector<std::string> checkedIn(std::initializer_list<QAction*> items) const
    {
        std::vector<std::string> out;
        for (QAction* a : items) {
            if (a->isChecked())
                out.push_back(a->objectName().toStdString());
        }
        return out;
    }
};

using Rows = std::vector<std::string>;

TEST_F(Preferences, FirstRunRowsMatchTheStartingMarks)
{
    EXPECT_EQ(storedRows(), (Rows{"EveryTurn", "AllSoundsOn", "Off", "Fast"}));
    EXPECT_TRUE(f->mnuAutoSaveOn->isChecked());
    EXPECT_TRUE(f->mnuSoundOn->isChecked());
    EXPECT_TRUE(f->mnuMidiOff->isChecked());
    EXPECT_TRUE(f->mnuYourFast->isChecked());
    EXPECT_TRUE(f->mnuEnemyFast->isChecked());
    EXPECT_TRUE(f->mnuWakeUpOn->isChecked());
    EXPECT_FALSE(f->mnuEnemyMovement->menuAction()->isVisible());
    EXPECT_FALSE(f->mnuWakeUp->menuAction()->isVisible());
}

TEST_F(Preferences, EachRememberedClickIsWrittenAtOnce)
{
    // Rows run one after another on the same window, so each starts from the rows the previous one
    // left: after "every third turn" the sound row still holds MovementOff.
    struct Row {
        const char* name;
        std::vector<QAction*> clicks;
        Rows expected;
    } rows[] = {
        {"speech then movement off", {f->mnuSpeechOff, f->mnuMovementOff},
         {"EveryTurn", "SpeechOffMovementOff", "Off", "Fast"}},
        {"all sounds on again", {f->mnuSoundOn}, {"EveryTurn", "AllSoundsOn", "Off", "Fast"}},
        {"movement off only", {f->mnuMovementOff}, {"EveryTurn", "MovementOff", "Off", "Fast"}},
        {"every third turn", {f->mnu3rdTurn}, {"Every3rdTurn", "MovementOff", "Off", "Fast"}},
        {"midi selection 3", {f->mnuMidiSelection[3]}, {"Every3rdTurn", "MovementOff", "Selection3", "Fast"}},
        {"very fast", {f->mnuYourVeryFast}, {"Every3rdTurn", "MovementOff", "Selection3", "VeryFast"}},
        {"autosave off, midi off", {f->mnuAutoSaveOff, f->mnuMidiOff}, {"Off", "MovementOff", "Off", "VeryFast"}},
        {"enemy and wake-up are never written", {f->mnuEnemySlow, f->mnuWakeUpOff},
         {"Off", "MovementOff", "Off", "VeryFast"}},
    };
    for (const Row& row : rows) {
        for (QAction* click : row.clicks)
            click->trigger();
        EXPECT_EQ(storedRows(), row.expected) << row.name;
    }
    EXPECT_FALSE(gbolIsAutoSaveOn);
    // VeryFast leaves an auto-move delay of 0, and Slow on the enemy menu 0.6, though neither
    // enemy speed nor wake-up reaches a row.
    EXPECT_EQ(gsngAutoMoveDelay, 0.0f);
    EXPECT_EQ(gsngEnemyMoveDelay, 0.6f);
    EXPECT_FALSE(gbolWakeUpOn);
    EXPECT_TRUE(gbolSoundOn && gbolSpeechOn && !gbolMovementSoundOn);
    // A click shows exactly the choice made, never the menu's own toggle.
    EXPECT_EQ(checkedIn({f->mnuYourSlow, f->mnuYourMedium, f->mnuYourFast, f->mnuYourVeryFast}),
              Rows{"mnuYourVeryFast"});
    // Triggering the checked item again leaves it checked.
    f->mnuYourVeryFast->trigger();
    EXPECT_TRUE(f->mnuYourVeryFast->isChecked());
}

TEST_F(Preferences, WithAllSoundsOffSpeechAndMovementOffDoNothing)
{
    // Sounds go off first, then the sound row is changed behind the window; finding "changed
    // elsewhere" still there proves the two later clicks wrote nothing.
    f->mnuSoundOff->trigger();
    store({"EveryTurn", "changed elsewhere", "Off", "Fast"});
    f->mnuSpeechOff->trigger();
    f->mnuMovementOff->trigger();
    EXPECT_EQ(storedRows()[1], "changed elsewhere");
    EXPECT_EQ(checkedIn({f->mnuSoundOn, f->mnuSpeechOff, f->mnuMovementOff, f->mnuSoundOff}),
              Rows{"mnuSoundOff"});
    EXPECT_FALSE(gbolSoundOn || gbolSpeechOn || gbolMovementSoundOn);
}

TEST_F(Preferences, NothingIsWrittenBeforeAStartEnablesTheControls)
{
    f->ControlsEnabled = false;
    f->mnuYourSlow->trigger();
    // The global still follows the click (Slow is 0.5), while the rows keep the first-run values.
    EXPECT_EQ(gsngAutoMoveDelay, 0.5f);
    EXPECT_EQ(storedRows(), (Rows{"EveryTurn", "AllSoundsOn", "Off", "Fast"}));
}

TEST_F(Preferences, TheReaderSetsMarksAndGlobalsFromTheRows)
{
    store({"Every3rdTurn", "SpeechOffMovementOff", "Selection3", "Slow"});
    // Autosave starts false so the true read back can only come from the Every3rdTurn row.
    gbolIsAutoSaveOn = false;
    StartingAnyGameGetUserPreferencesP();
    EXPECT_EQ(checkedIn({f->mnuAutoSaveOn, f->mnu3rdTurn, f->mnuAutoSaveOff}), Rows{"mnu3rdTurn"});
    EXPECT_TRUE(gbolIsAutoSaveOn);
    EXPECT_EQ(checkedIn({f->mnuSoundOn, f->mnuSpeechOff, f->mnuMovementOff, f->mnuSoundOff}),
              (Rows{"mnuSpeechOff", "mnuMovementOff"}));
    EXPECT_TRUE(gbolSoundOn);
    EXPECT_FALSE(gbolSpeechOn || gbolMovementSoundOn);
    EXPECT_EQ(checkedIn({f->mnuMidiOff, f->mnuMidiSelection[1], f->mnuMidiSelection[2], f->mnuMidiSelection[3],
                         f->mnuMidiSelection[4]}),
              Rows{"mnuMidiSelection3"});
    EXPECT_EQ(gsngAutoMoveDelay, 0.5f);
    // Reading writes nothing back.
    EXPECT_EQ(storedRows(), (Rows{"Every3rdTurn", "SpeechOffMovementOff", "Selection3", "Slow"}));
}

TEST_F(Preferences, UnknownMissingAndExtraRowsLeaveTheirSettings)
{
    // Five rows: the unknown "Sometimes" leaves the autosave mark as it was, and the fifth row
    // lies past the four the reader knows, which is logged as out of range.
    store({"Sometimes", "AllSoundsOff", "Off", "Medium", "EveryTurn"});
    StartingAnyGameGetUserPreferencesP();
    EXPECT_TRUE(f->mnuAutoSaveOn->isChecked());
    EXPECT_TRUE(f->mnuSoundOff->isChecked());
    EXPECT_TRUE(f->mnuYourMedium->isChecked());
    EXPECT_NE(errorLog().find("~StartingAnyGameGetUserPreferencesP~Subscript out of range~"), std::string::npos);

    // With a single row only autosave changes; the sound and speed marks stay from the read
    // before.
    store({"Off"});
    StartingAnyGameGetUserPreferencesP();
    EXPECT_TRUE(f->mnuAutoSaveOff->isChecked());
    EXPECT_TRUE(f->mnuSoundOff->isChecked());
    EXPECT_TRUE(f->mnuYourMedium->isChecked());

    // Writing past the last row is reported; the rows there are written.
    f->mnu3rdTurn->trigger();
    // With one row stored, the autosave value lands in it, and writing the other three past it is
    // what gets logged.
    EXPECT_EQ(storedRows(), Rows{"Every3rdTurn"});
    EXPECT_NE(errorLog().find("~StartingAnyGameRecordUserPreferencesP~Subscript out of range~"), std::string::npos);
}

// A failure while the rows go in leaves no transaction open on the game's
// connection: once the cause is gone the next start makes the table.
TEST_F(Preferences, AFailedFirstRunRollsBackAndTheNextOneMakesTheRows)
{
    // A scratch database in a temporary directory, apart from the game's own.
    QTemporaryDir dir;
    Database db;
    db.open(ConnectionString{std::filesystem::path(dir.path().toStdString()) / "Other.db", "pw"}, true);
    // A view of that name: the rows cannot be written into it.
    db.execute("CREATE VIEW tblPreferences AS SELECT 1 AS fldSortOrder, 'x' AS fldLastSelected");
    EXPECT_THROW(ensurePreferencesTable(db), DatabaseError);
    db.execute("DROP VIEW tblPreferences");
    // The same connection is used again after the failure; the table and its four default rows can
    // only appear here if the failed attempt closed its work.
    ensurePreferencesTable(db);
    Rows rows;
    for (Statement q = db.prepare("SELECT fldLastSelected FROM tblPreferences ORDER BY fldSortOrder"); q.step();)
        rows.push_back(q.columnText(0));
    EXPECT_EQ(rows, (Rows{"EveryTurn", "AllSoundsOn", "Off", "Fast"}));
}

TEST_F(Preferences, AnUnreadableDatabaseIsReportedAndTheMarksStay)
{
    // The wrong password goes both into the settings file and into the global, so reading and
    // writing both fail to open the database; the marks still follow clicks, and each failure is
    // logged under its own procedure name.
    iniWrite(settingsPath(), "Database", "Password", "not the password");
    gstrConnectionString.password = "not the password";
    StartingAnyGameGetUserPreferencesP();
    f->mnuYourSlow->trigger();
    EXPECT_TRUE(f->mnuYourSlow->isChecked());
    const std::string log = errorLog();
    EXPECT_NE(log.find("~StartingAnyGameGetUserPreferencesP~Database Torvane.db cannot be opened"), std::string::npos);
    EXPECT_NE(log.find("~StartingAnyGameRecordUserPreferencesP~Database Torvane.db cannot be opened"), std::string::npos);
}

} // namespace
