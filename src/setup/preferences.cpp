/*
 * Keeps four menu choices between games in tblPreferences: auto-save, sounds, Midi music and
 * auto-move speed, in that row order. On reading, each row is matched to its known values and
 * applied through preference_marks, which sets the menu check marks together with the matching
 * sound, auto-save and delay globals. On recording, a value is built from the check marks for each
 * row and written back by rowid. ensurePreferencesTable creates the table with four starting rows
 * whose fldSortOrder values 1 to 4 fix that row order.
 */
#include "setup/preferences.h"

#include "display/frm_map.h"
#include "display/sound_switches.h"
#include "model/error_log.h"
#include "platform/database.h"
#include "platform/guard.h"
#include "setup/preferences_marks.h"
#include "setup/start_dispatch.h"
#include "storage/game_connection.h"
#include "turns/turn_state.h"

#include <QAction>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kReader = "StartingAnyGameGetUserPreferencesP";
constexpr const char* kWriter = "StartingAnyGameRecordUserPreferencesP";
// Reader and writer both walk the rows in this order, so row k means the same choice to both.
constexpr const char* kRowsInOrder = "SELECT rowid, fldLastSelected FROM tblPreferences ORDER BY fldSortOrder";

constexpr int kRows = 4;

// The delay after each step of a unit moving on orders, by Auto Movement choice.
constexpr float kAutoMoveDelay[] = {0.5f, 0.3f, 0.2f, 0.0f};
// Indexed like kAutoMoveDelay and the Speed values: "Fast" is index 2 and gives a delay of 0.2.
const char* const kSpeedValue[] = {"Slow", "Medium", "Fast", "VeryFast"};
// Index is the Midi selection; 0 is Off.
const char* const kMidiValue[] = {"Off", "Selection1", "Selection2", "Selection3", "Selection4"};

using StoredRows = std::array<std::optional<std::string>, kRows>;

StoredRows readRows()
{
    StoredRows stored;
    Database db;
    db.open(gstrConnectionString);
    Statement rows = db.prepare(kRowsInOrder);
    int row = 0;
    while (rows.step()) {
        // With fewer than four rows, the later entries stay empty and those choices keep their
        // starting marks.
        if (row < kRows)
            stored.at(static_cast<size_t>(row)) = rows.columnText(1);
        else
            // Only four choices are remembered; a row past them is reported and dropped.
            ErrorHandlerWriteErrorP("Subscript out of range", kReader);
        ++row;
    }
    return stored;
}

void applyAutoSave(FrmMap& f, const std::string& value)
{
    using preference_marks::AutoSave;
    // Any other text leaves the auto-save marks untouched.
    if (value == "EveryTurn")
        setAutoSave(f, AutoSave::EveryTurn);
    else if (value == "Every3rdTurn")
        setAutoSave(f, AutoSave::Every3rdTurn);
    else if (value == "Off")
        setAutoSave(f, AutoSave::Off);
}

void applySounds(FrmMap& f, const std::string& value)
{
    if (value == "AllSoundsOn") {
        preference_marks::setAllSounds(f, true);
    } else if (value == "SpeechOff") {
        // Leaves the movement sound as it was; only speech is turned off.
        preference_marks::setSpeechOff(f);
    } else if (value == "MovementOff") {
        preference_marks::setMovementOff(f);
    } else if (value == "SpeechOffMovementOff") {
        // Each call clears the all-on and all-off marks, so both partial marks end up checked.
        preference_marks::setSpeechOff(f);
        preference_marks::setMovementOff(f);
    } else if (value == "AllSoundsOff") {
        preference_marks::setAllSounds(f, false);
    }
}

void applyMidi(FrmMap& f, const std::string& value)
{
    // Only the marks: no music starts until a Midi Music item is picked.
    for (int selection = 0; selection <= 4; ++selection) {
        // At most one value matches; an unknown value sets no marks.
        if (value == kMidiValue[selection])
            preference_marks::setMidiMarks(f, selection);
    }
}

void applySpeed(FrmMap& f, const std::string& value)
{
    for (int speed = 0; speed < 4; ++speed) {
        // The position in kSpeedValue becomes the Speed value: "VeryFast" is 3, which gives a
        // delay of 0.0.
        if (value == kSpeedValue[speed])
            preference_marks::setAutoMoveSpeed(f, static_cast<preference_marks::Speed>(speed));
    }
}

// The value each row records from the check marks; empty leaves the row as it is.
std::array<std::string, kRows> recordedValues(const FrmMap& f)
{
    std::array<std::string, kRows> values;
    // The first checked mark wins; with none checked the row stays empty and is not written.
    if (f.mnuAutoSaveOn->isChecked())
        values[0] = "EveryTurn";
    else if (f.mnu3rdTurn->isChecked())
        values[0] = "Every3rdTurn";
    else if (f.mnuAutoSaveOff->isChecked())
        values[0] = "Off";

    // Later rules overwrite earlier ones, as the choices were written.
    const bool speechOff = f.mnuSpeechOff->isChecked();
    const bool movementOff = f.mnuMovementOff->isChecked();
    if (f.mnuSoundOn->isChecked())
        values[1] = "AllSoundsOn";
    else if (f.mnuSoundOff->isChecked())
        values[1] = "AllSoundsOff";
    // For example, with the all-on mark and the speech-off mark both checked, the row records
    // "SpeechOff".
    if (speechOff && !movementOff)
        values[1] = "SpeechOff";
    if (movementOff && !speechOff)
        values[1] = "MovementOff";
    if (speechOff && movementOff)
        values[1] = "SpeechOffMovementOff";

    if (f.mnuMidiOff->isChecked()) {
        values[2] = kMidiValue[0];
    } else {
        // Stops at the first checked selection.
        for (int selection = 1; selection <= 4 && values[2].empty(); ++selection) {
            if (f.mnuMidiSelection.at(static_cast<size_t>(selection))->isChecked())
                values[2] = kMidiValue[selection];
        }
    }

    const QAction* speeds[] = {f.mnuYourSlow, f.mnuYourMedium, f.mnuYourFast, f.mnuYourVeryFast};
    for (int speed = 0; speed < 4 && values[3].empty(); ++speed) {
        if (speeds[speed]->isChecked())
            values[3] = kSpeedValue[speed];
    }
    return values;
}

} // namespace

// Applies the stored choices to the map window's marks and to the globals they govern.
void StartingAnyGameGetUserPreferencesP()
{
    guardP(kReader, [] {
        FrmMap& f = mainWindow();
        // A database that cannot be read is reported and every choice keeps
        // the starting mark.
        const StoredRows stored = guardF(kReader, StoredRows{}, readRows);
        // Each row is applied as its own guarded step.
        runGuardedSteps({
            {kReader, [&] { if (stored[0]) applyAutoSave(f, *stored[0]); }},
            {kReader, [&] { if (stored[1]) applySounds(f, *stored[1]); }},
            {kReader, [&] { if (stored[2]) applyMidi(f, *stored[2]); }},
            {kReader, [&] { if (stored[3]) applySpeed(f, *stored[3]); }},
        });
    });
}

void StartingAnyGameRecordUserPreferencesP()
{
    guardP(kWriter, [] {
        const FrmMap* f = frmMap();
        // With no map window, or its controls disabled, nothing is written.
        if (!f || !f->ControlsEnabled)
            return;
        const std::array<std::string, kRows> values = recordedValues(*f);
        Database db;
        db.open(gstrConnectionString);
        std::vector<int64_t> rowIds;
        for (Statement rows = db.prepare(kRowsInOrder); rows.step();)
            rowIds.push_back(rows.columnInt(0));
        Statement update = db.prepare("UPDATE tblPreferences SET fldLastSelected = ? WHERE rowid = ?");
        for (size_t row = 0; row < values.size(); ++row) {
            guardP(kWriter, [&] {
                // The rowids come from the same ordered query, so row k is updated in place.
                const int64_t rowId = rowIds.at(row); // a missing row is reported; the others are written
                if (values[row].empty())
                    return;
                // The one prepared statement is reset before each new binding.
                update.reset();
                update.bind(1, values[row]).bind(2, rowId).run();
            });
        }
    });
}

void ensurePreferencesTable(Database& db)
{
    if (db.hasTable("tblPreferences"))
        return;
    // Another copy of the game sharing the data folder may be making it too:
    // the first to take the write lock makes it, the other finds it made.
    db.transaction([&] {
        if (db.hasTable("tblPreferences"))
            return;
        db.execute("CREATE TABLE IF NOT EXISTS tblPreferences (fldSortOrder INTEGER NOT NULL, "
                   "fldLastSelected VARCHAR(50))");
        Statement insert = db.prepare("INSERT INTO tblPreferences (fldSortOrder, fldLastSelected) VALUES (?, ?)");
        // The starting choices, one for each row in sort order: sort order 1 holds auto-save.
        const char* const starting[kRows] = {"EveryTurn", "AllSoundsOn", "Off", "Fast"};
        for (int row = 0; row < kRows; ++row) {
            insert.reset();
            insert.bind(1, row + 1).bind(2, starting[row]).run();
        }
    });
}

// ---- The marks ----------------------------------------------------------------

namespace preference_marks {

void setAutoSave(FrmMap& f, AutoSave choice)
{
    f.mnuAutoSaveOn->setChecked(choice == AutoSave::EveryTurn);
    f.mnu3rdTurn->setChecked(choice == AutoSave::Every3rdTurn);
    f.mnuAutoSaveOff->setChecked(choice == AutoSave::Off);
    // Auto-save counts as on for both every turn and every third turn.
    gbolIsAutoSaveOn = choice != AutoSave::Off;
}

void setAllSounds(FrmMap& f, bool on)
{
    gbolSoundOn = on;
    gbolSpeechOn = on;
    gbolMovementSoundOn = on;
    f.mnuSoundOn->setChecked(on);
    // Both all-on and all-off clear the two partial marks.
    f.mnuSpeechOff->setChecked(false);
    f.mnuMovementOff->setChecked(false);
    f.mnuSoundOff->setChecked(!on);
}

void setSpeechOff(FrmMap& f)
{
    // Turning one kind of sound off still leaves sound as a whole on.
    gbolSoundOn = true;
    gbolSpeechOn = false;
    f.mnuSoundOn->setChecked(false);
    f.mnuSpeechOff->setChecked(true);
    f.mnuSoundOff->setChecked(false);
}

void setMovementOff(FrmMap& f)
{
    gbolSoundOn = true;
    gbolMovementSoundOn = false;
    f.mnuSoundOn->setChecked(false);
    f.mnuMovementOff->setChecked(true);
    f.mnuSoundOff->setChecked(false);
}

void setMidiMarks(FrmMap& f, int selection)
{
    // Selection 0 checks only Off; selections 1 to 4 check exactly that one entry of
    // mnuMidiSelection.
    f.mnuMidiOff->setChecked(selection == 0);
    for (int i = 1; i <= 4; ++i)
        f.mnuMidiSelection.at(static_cast<size_t>(i))->setChecked(i == selection);
}

void setAutoMoveSpeed(FrmMap& f, Speed speed)
{
    const auto index = static_cast<size_t>(speed);
    // Sets the delay and the single checked speed mark from the same index, so they cannot
    // disagree.
    gsngAutoMoveDelay = kAutoMoveDelay[index];
    QAction* speeds[] = {f.mnuYourSlow, f.mnuYourMedium, f.mnuYourFast, f.mnuYourVeryFast};
    for (size_t i = 0; i < 4; ++i)
        speeds[i]->setChecked(i == index);
}

} // namespace preference_marks
