// A recorded game played by the computer against a human who only ends his
// turns: its replay file holds every recorded row and reads back into the
// same frames.

#include "model/pieces.h"
#include "platform/database.h"
#include "platform/program_folder.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "storage/replay_file.h"
#include "support/autoplay.h"
#include "support/scripted_prompts.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Reads every tblMovies row of the current game (glngGameId) in fldSquence order, after one
// default frame at index 0, so that row n lands at frames[n]; gMovieFrames uses the same
// numbering, so the two can be compared index by index. The columns are pushed in the order of
// MovieFrameInfo's fields.
std::vector<MovieFrameInfo> recordedFrames()
{
    std::vector<MovieFrameInfo> frames(1);
    Statement q = gobjGameConnection.prepare(
        "SELECT fldIndex, fldType, fldOwner, fldAlive, fldZorder, fldLocation, fldDayNumber, fldActionCode, "
        "fldSpecial FROM tblMovies WHERE fldGameId = ? ORDER BY fldSquence");
    q.bind(1, glngGameId);
    while (q.step())
        frames.push_back({static_cast<int32_t>(q.columnInt(0)), static_cast<uint8_t>(q.columnInt(1)),
                          static_cast<uint8_t>(q.columnInt(2)), static_cast<uint8_t>(q.columnInt(3)),
                          static_cast<uint8_t>(q.columnInt(4)), static_cast<int32_t>(q.columnInt(5)),
                          static_cast<int32_t>(q.columnInt(6)), static_cast<uint8_t>(q.columnInt(7)),
                          static_cast<int32_t>(q.columnInt(8))});
    return frames;
}

TEST(RecordedGame, ItsReplayFileHoldsEveryRowAndReadsBackTheSame)
{
    const fs::path file = programFolder() / "SavedGames" / "recorded.tvv";
    Autoplay game(30, 10, 99u, true);
    std::set<uint8_t> actions;
    std::vector<MovieFrameInfo> frames;
    bool captured = false;
    // After the placeholder, the first squares rows are terrain rows, one per square, so event
    // rows start at index squares + 1.
    const int32_t squares = 30 * 30;
    // Plays at most 60 days and stops early at game over or once a hit, a death and a taken city
    // have all been recorded; frames always holds the table as it stood after the last day played.
    for (int day = 0; day < 60 && !gbolGameOver; ++day) {
        const std::vector<std::string> problems = game.endTurn();
        // The streamed message is only evaluated when the assertion fails, so front() is taken
        // only when problems is not empty.
        ASSERT_TRUE(problems.empty()) << problems.front();
        frames = recordedFrames();
        // The whole table is read again each day, so the set is rebuilt from scratch; captured can
        // stay set because rows are never taken away while recording.
        actions.clear();
        for (size_t i = static_cast<size_t>(squares) + 1; i < frames.size(); ++i) {
            actions.insert(frames[i].fldActionCode);
            // Cities are recorded on the first day; later a city is recorded
            // placed when it changes hands, destroyed when a capital falls.
            const bool city = frames[i].fldType == Typ::City;
            // The day test tells a capture apart from the cities placed on the first day: a Placed
            // city row on day 2 or later means the city changed hands.
            captured = captured || (city && frames[i].fldActionCode == MovieAction::Destroyed) ||
                       (city && frames[i].fldActionCode == MovieAction::Placed && frames[i].fldDayNumber > 1);
        }
        if (actions.count(MovieAction::Hit) && actions.count(MovieAction::Destroyed) && captured)
            break;
    }
    // frames.size() counts the placeholder, so being larger than squares means every terrain row
    // is there plus at least one event.
    ASSERT_GT(frames.size(), static_cast<size_t>(squares)) << "the squares' terrain rows come first";
    EXPECT_TRUE(actions.count(MovieAction::Placed)) << "moves";
    EXPECT_TRUE(actions.count(MovieAction::Hit)) << "a hit";
    EXPECT_TRUE(actions.count(MovieAction::Destroyed)) << "a death";
    EXPECT_TRUE(captured) << "a city taken";

    ScriptedPrompts script;
    script.expectModal("cdbMap", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    MovieBuildMovieFileP();
    // Drops the placeholder: rows is the table's row count.
    const auto rows = static_cast<uintmax_t>(frames.size() - 1);
    // An 11-byte header, one byte per terrain square, then 15 bytes per event row; for example 900
    // squares and 1000 rows give 11 + 900 + 15 * 100 = 2411 bytes.
    EXPECT_EQ(fs::file_size(file), 11 + squares + 15 * (rows - squares));

    LoadMovieStartingMapP(file);
    ASSERT_EQ(gMovieFrames.size(), frames.size());
    // Event rows are compared on every field through std::tie, so a mismatch names the frame that
    // differs.
    for (size_t i = static_cast<size_t>(squares) + 1; i < frames.size(); ++i) {
        const MovieFrameInfo& a = frames[i];
        const MovieFrameInfo& b = gMovieFrames[i];
        ASSERT_EQ(std::tie(a.fldIndex, a.fldType, a.fldOwner, a.fldAlive, a.fldZorder, a.fldLocation,
                           a.fldDayNumber, a.fldActionCode, a.fldSpecial),
                  std::tie(b.fldIndex, b.fldType, b.fldOwner, b.fldAlive, b.fldZorder, b.fldLocation,
                           b.fldDayNumber, b.fldActionCode, b.fldSpecial))
            << "frame " << i;
    }
    // Only fldType is compared on the terrain rows, because the file keeps a single byte for each
    // square.
    for (int32_t i = 1; i <= squares; ++i)
        ASSERT_EQ(gMovieFrames[static_cast<size_t>(i)].fldType, frames[static_cast<size_t>(i)].fldType);
}

} // namespace
