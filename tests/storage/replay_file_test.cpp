/*
 * Checks the replay file from end to end. Recorded rows go into tblMovies, MovieBuildMovieFileP
 * asks for a file through a dialog, writes it and then deletes the rows, and LoadMovieStartingMapP
 * reads it back into gMovieFrames and the map globals. Below the build, movieFileBytes and
 * readMovieFileBytes are tested directly: they must refuse values the format cannot hold, and
 * reject damaged files before anything is changed. The fixture resets the connection, the table
 * and the recording globals before each test, and records under game id 41, which rowsOfGame is
 * then asked about.
 */
#include "storage/replay_file.h"

#include "display/frm_message_state.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/database.h"
#include "platform/program_folder.h"
#include "setup/setup_outputs.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "storage/saved_game_state.h"
#include "support/read_back.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

int64_t rowsOfGame(int32_t game)
{
    Statement q = gobjGameConnection.prepare("SELECT COUNT(*) FROM tblMovies WHERE fldGameId = ?");
    q.bind(1, game);
    // COUNT(*) always yields exactly one row, so the result of step is not checked.
    q.step();
    return q.columnInt(0);
}

class ReplayFile : public ::testing::Test {
protected:
    fs::path target = programFolder() / "SavedGames" / "battle.tvv";

    void SetUp() override
    {
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        gobjGameConnection.open(gstrConnectionString, true);
        // Each test starts with no recorded rows at all, whatever an earlier test left behind.
        gobjGameConnection.execute("DROP TABLE IF EXISTS tblMovies");
        glngMovieTerrainGame = 0;
        // Removing the file makes the existence checks show only what this test wrote.
        fs::remove(target);
        gbolMovieRecording = true;
        gbolIsAutoSaving = false;
        // Resets the count of lost rows, so the lost-rows test sees exactly the two it causes.
        glngMovieLostRows = 0;
        glngGameId = 41;
        gintDayNumber = 1;
    }
    void TearDown() override
    {
        // Turns recording off, so code run outside this fixture records nothing.
        gbolMovieRecording = false;
        gobjGameConnection.close();
    }

    // The save dialog answered with the target file.
    void expectSaveDialog(ScriptedPrompts& script)
    {
        // Fails the test if the dialog's title is wrong, then chooses the target file and accepts
        // the dialog, as a player saving would.
        script.expectModal("cdbMap", [this](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Enter A Name For This Movie");
            dialog.selectFile(QString::fromStdString(target.string()));
            return int(QDialog::Accepted);
        });
    }

    // A move, a hit and a death on the rules tests' stage; the tank.
    int32_t recordShortGame()
    {
        World w = twoCapitalsWorld();
        const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
        MovieRecordCitiesP();
        // Set after the cities are recorded, so the three events carry day 2, which the death
        // frame is checked against.
        gintDayNumber = 2;
        MovieRecordDataP(tank, MovieAction::Placed, Own::Green, piece(tank).Loc, 0);
        MovieRecordDataP(tank, MovieAction::Hit, Own::Green, piece(tank).Loc, 0);
        MovieRecordDataP(tank, MovieAction::Destroyed, Own::Green, piece(tank).Loc, 0);
        return tank;
    }
};

TEST_F(ReplayFile, ARecordedGameWritesItsRowsAndReadsBackIntoTheSameFrames)
{
    recordShortGame();
    const int32_t squares = 30 * 30;
    const int64_t rows = rowsOfGame(41);
    // With 900 terrain rows this is 905.
    ASSERT_EQ(rows, squares + 2 + 3); // the terrain rows, two capitals, three events

    ScriptedPrompts script;
    expectSaveDialog(script);
    MovieBuildMovieFileP();

    const std::string bytes = fileBytes(target);
    // 11 + 900 + 15 * (905 - 900) = 986 bytes.
    EXPECT_EQ(bytes.size(), 11u + squares + 15u * (rows - squares));
    EXPECT_EQ(rowsOfGame(41), 0) << "the rows go once the file is whole";

    LoadMovieStartingMapP(target);
    EXPECT_EQ(gintMapColumns, 30);
    EXPECT_EQ(gintMapRows, 30);
    // The last frame's index equals the row count, 905 here, because frames are numbered from 1.
    EXPECT_EQ(glngMovieLastFrame, rows);
    EXPECT_EQ(gMovieFrames[1].fldType, Typ::Water);
    // The first frame after the terrain is the first capital recorded by MovieRecordCitiesP.
    EXPECT_EQ(gMovieFrames[squares + 1].fldIndex, glngGreenCapital);
    const MovieFrameInfo& death = gMovieFrames[static_cast<size_t>(rows)];
    EXPECT_EQ(death.fldActionCode, MovieAction::Destroyed);
    EXPECT_EQ(death.fldType, Typ::LiteTank);
    EXPECT_EQ(death.fldDayNumber, 2);
    // Writing the frames that were read back, under a header built from the globals the load set,
    // must give the file's bytes again byte for byte.
    EXPECT_EQ(movieFileBytes({30, 30, glngTotNumOfPieces, gbolIsAllTerrainVisible, glngMovieViewPiece}, gMovieFrames),
              bytes);
}

TEST_F(ReplayFile, CancellingTheDialogKeepsTheRowsAndSaysNothing)
{
    recordShortGame();
    const int64_t rows = rowsOfGame(41);
    ScriptedPrompts script;
    // A rejected dialog must write no file, keep every row and leave gbolIsSaving unset.
    script.expectModal("cdbMap", [](QDialog&) { return int(QDialog::Rejected); });
    MovieBuildMovieFileP();
    EXPECT_EQ(rowsOfGame(41), rows);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(gbolIsSaving);
}

TEST_F(ReplayFile, AnIndexPastTheFormatFailsWithOverflowAndKeepsTheRows)
{
    // A map large enough for piece 32767.
    constexpr int32_t kSquares = 180 * 180;
    // 180 * 180 = 32400 squares, enough to hold piece 32767; the header's 40000 pieces is the
    // value expected to overflow.
    MovieFileHeader header{180, 180, 40000, false, 1};
    std::vector<MovieFrameInfo> frames(kSquares + 2);
    for (int32_t i = 1; i <= kSquares; ++i)
        frames[size_t(i)].fldType = Typ::Water;
    frames[kSquares + 1] = {32767, Typ::Infantry, 1, 1, 0, 1, 1, 0, 0};
    EXPECT_THROW(movieFileBytes(header, frames), Overflow) << "40000 pieces";
    header.totalPieces = 32767;
    // 32767, the largest value of a signed 16-bit field, must survive a round trip unchanged.
    const MovieFile back = readMovieFileBytes(movieFileBytes(header, frames));
    EXPECT_EQ(back.frames[kSquares + 1].fldIndex, 32767);
    frames[kSquares + 1].fldIndex = 32768;
    EXPECT_THROW(movieFileBytes(header, frames), Overflow);

    // Through the build: the box with error 6, the rows kept.
    recordShortGame();
    // Puts an index one past that limit on recorded rows, so the write fails inside the build
    // itself.
    gobjGameConnection.execute("UPDATE tblMovies SET fldIndex = 32768 WHERE fldActionCode = 1");
    ScriptedPrompts script;
    expectSaveDialog(script);
    script.expectMessage("MOVIE NOT SAVED! ERROR # = 6", Mb::Ok,
                         "An unknown error occured while trying to save\r\nthe movie. The movie cannot be created.");
    // The count is taken after the prompts are set up and before the build, so the check after it
    // shows the failed build deleted nothing.
    const int64_t rows = rowsOfGame(41);
    MovieBuildMovieFileP();
    EXPECT_EQ(rowsOfGame(41), rows);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ReplayFile, AMapTooLargeForTheFormatIsRefused)
{
    // A 256 by 256 map gives 65536 squares; the encoder must refuse it.
    MovieFileHeader header{256, 256, 65536, false, 1};
    std::vector<MovieFrameInfo> frames(static_cast<size_t>(256 * 256 + 1));
    EXPECT_THROW(movieFileBytes(header, frames), Overflow);
}

// The texts the information window's message shows, as it is painted.
class ShownMessages : public QObject {
public:
    // Installed on the application, the filter sees events for every object and is removed again
    // when this object is destroyed.
    ShownMessages() { qApp->installEventFilter(this); }
    ~ShownMessages() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only text that is actually painted in lblMessage is kept, so a message set on the label
        // but never shown does not count.
        if (e->type() == QEvent::Paint && watched->objectName() == "lblMessage")
            if (auto* label = qobject_cast<QLabel*>(watched))
                texts.push_back(label->text().toStdString());
        // Returning false lets every event go on as usual.
        return false;
    }
    bool any(const std::string& part) const
    {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    std::vector<std::string> texts;
};

TEST_F(ReplayFile, LostRowsAreReportedInsteadOfSuccess)
{
    const int32_t tank = recordShortGame();
    // The database refuses the hits: two rows are lost while recording.
    gobjGameConnection.execute("CREATE TRIGGER refuseHits BEFORE INSERT ON tblMovies WHEN NEW.fldActionCode = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger aborts both inserts; the recorder counts each failed insert as a lost row.
    MovieRecordDataP(tank, MovieAction::Hit, Own::Green, piece(tank).Loc, 0);
    MovieRecordDataP(tank, MovieAction::Hit, Own::Green, piece(tank).Loc, 0);
    // Dropped before the build, so only the earlier loss is reported, not a failure of the build's
    // own work.
    gobjGameConnection.execute("DROP TRIGGER refuseHits");
    EXPECT_EQ(glngMovieLostRows, 2);

    ShownMessages shown;
    ScriptedPrompts script;
    expectSaveDialog(script);
    MovieBuildMovieFileP();
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(shown.any("The movie was saved, but 2 recorded events were lost."));
    EXPECT_FALSE(shown.any("successfully"));
}

// A one-square map with one event, as bytes to be spoiled.
std::string goodFile()
{
    MovieFileHeader header{1, 2, 5, true, 2};
    std::vector<MovieFrameInfo> frames(4);
    frames[1].fldType = Typ::Water;
    frames[2].fldType = 28;
    frames[3] = {3, Typ::Infantry, 1, 1, 0, 2, 1, MovieAction::Placed, 0};
    return movieFileBytes(header, frames);
}

TEST(ReplayFileReader, HostileFilesAreRefusedWhole)
{
    struct Case {
        const char* name;
        std::function<std::string()> make;
    };
    // A copy of the good file with the single byte at the given offset replaced.
    auto with = [](size_t at, uint8_t value) {
        std::string b = goodFile();
        b[at] = static_cast<char>(value);
        return b;
    };
    // Writes the value low byte first: 211 becomes 0xd3 0x00, and -7 becomes 0xf9 0xff.
    auto with16 = [](size_t at, int16_t value) {
        std::string b = goodFile();
        b[at] = static_cast<char>(value & 0xff);
        b[at + 1] = static_cast<char>((value >> 8) & 0xff);
        return b;
    };
    // Each case carries exactly one defect; its name says which field or length is wrong, and the
    // offset says where that field sits in the good file.
    const Case cases[] = {
        {"empty", [] { return std::string(); }},
        {"header cut", [] { return goodFile().substr(0, 10); }},
        {"terrain cut", [] { return goodFile().substr(0, 12); }},
        {"event cut", [] { return goodFile().substr(0, goodFile().size() - 1); }},
        {"trailing junk", [] { return goodFile() + "x"; }},
        {"no squares", [&] { return with(0, 0); }},
        {"frames fewer than squares", [&] { return with(2, 1); }},
        {"frames past the end", [&] { return with(5, 0x7f); }},
        {"negative frame count", [&] { return with(5, 0xff); }},
        {"pieces below squares", [&] { return with(6, 1); }},
        {"capital off the map", [&] { return with(9, 3); }},
        {"terrain not a terrain", [&] { return with(11, 5); }},
        {"piece out of range", [&] { return with(13, 9); }},
        {"square out of range", [&] { return with(19, 7); }},
        {"action out of range", [&] { return with(25, 7); }},
        {"pieces past the map's bound", [&] { return with16(6, 211); }},
        {"owner 9", [&] { return with(16, 9); }},
        {"alive flag 2", [&] { return with(17, 2); }},
        {"order 5", [&] { return with(18, 5); }},
        {"extra value -7", [&] { return with16(26, -7); }},
    };
    ASSERT_NO_THROW(readMovieFileBytes(goodFile()));
    for (const Case& c : cases)
        EXPECT_THROW(readMovieFileBytes(c.make()), RuntimeError) << c.name;
}

TEST(ReplayFileReader, ABadFileLeavesTheMapAsItWas)
{
    const fs::path path = programFolder() / "SavedGames" / "bad.tvv";
    {
        std::ofstream out(path, std::ios::binary);
        // A file cut short at 14 bytes.
        out << goodFile().substr(0, 14);
    }
    // Preset values the read must not overwrite: the load must fail before it changes any map
    // global.
    gintMapColumns = 77;
    glngMovieLastFrame = 9;
    EXPECT_THROW(LoadMovieStartingMapP(path), RuntimeError);
    EXPECT_EQ(gintMapColumns, 77);
    EXPECT_EQ(glngMovieLastFrame, 9);
}

} // namespace
