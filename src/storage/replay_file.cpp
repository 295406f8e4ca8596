/*
 * Builds and reads replay (.tvv) files. The builder reads the game's tblMovies rows in recording
 * order into frames numbered from 1, with slot 0 left empty. movieFileBytes writes an 11-byte
 * header, one terrain byte per square, then 15 bytes per event. readMovieFileBytes reverses this,
 * checking the length and every field's range before the frames are used. LoadMovieStartingMapP
 * moves a decoded file into the replay globals only after the whole file has been checked. After a
 * successful write, the builder deletes the game's rows and clears the terrain marker.
 */
#include "storage/replay_file.h"

#include "display/cdb_map.h"
#include "display/frm_message.h"
#include "display/frm_message_state.h"
#include "model/error_log.h"
#include "model/names.h"
#include "model/pieces.h"
#include "platform/database.h"
#include "platform/file_replace.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "setup/setup_outputs.h"
#include "storage/game_connection.h"
#include "storage/file_bytes.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "storage/saved_game_state.h"

#include <QStringList>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>

namespace {

// The name under which guardP reports the builder's failures.
constexpr const char* kBuilder = "MovieBuildMovieFileP";
// 1 byte for rows, 1 for columns, 4 for the frame count, 2 for pieces, 1 for the flag and 2 for
// the capital: 11 in all.
constexpr size_t kHeaderBytes = 11;
// 2 + 1 + 1 + 1 + 1 + 2 + 4 + 1 + 2 = 15 bytes for an event's index, type, owner, alive, order,
// location, day, action and extra value.
constexpr size_t kEventBytes = 15;
// The range of terrain type codes accepted for squares.
constexpr uint8_t kFirstTerrain = 28, kLastTerrain = 35;

// A failure of the build after the dialog, with the number its box shows.
struct MovieBuildError : RuntimeError {
    MovieBuildError(int number, const std::string& what) : RuntimeError(what), number(number) {}
    int number;
};

// Every fault in a replay file becomes a BadFile with this one prefix.
[[noreturn]] void bad(const std::string& why) { throw BadFile("Bad replay file: " + why); }

void requireIn(int64_t value, int64_t low, int64_t high, const std::string& what, int32_t frame)
{
    if (value < low || value > high)
        bad(what + " out of range in frame " + std::to_string(frame));
}

std::vector<MovieFrameInfo> recordedRows(Database& db)
{
    // Slot 0 stays empty so that frame i is the i-th row, and frames 1 to columns x rows are the
    // squares.
    std::vector<MovieFrameInfo> frames(1);
    ensureMoviesTable(db);
    // Rows are read in fldSquence order, so the terrain rows that recordTerrainOnce writes before
    // a game's first event come first.
    Statement q = db.prepare("SELECT fldIndex, fldType, fldOwner, fldAlive, fldZorder, fldLocation, fldDayNumber, "
                             "fldActionCode, fldSpecial FROM tblMovies WHERE fldGameId = ? ORDER BY fldSquence");
    q.bind(1, glngGameId);
    while (q.step()) {
        MovieFrameInfo f;
        f.fldIndex = checkedNarrow<int32_t>(q.columnInt(0));
        f.fldType = checkedNarrow<uint8_t>(q.columnInt(1));
        f.fldOwner = checkedNarrow<uint8_t>(q.columnInt(2));
        f.fldAlive = checkedNarrow<uint8_t>(q.columnInt(3));
        f.fldZorder = checkedNarrow<uint8_t>(q.columnInt(4));
        f.fldLocation = checkedNarrow<int32_t>(q.columnInt(5));
        f.fldDayNumber = checkedNarrow<int32_t>(q.columnInt(6));
        f.fldActionCode = checkedNarrow<uint8_t>(q.columnInt(7));
        f.fldSpecial = checkedNarrow<int32_t>(q.columnInt(8));
        frames.push_back(f);
    }
    return frames;
}

MovieFileHeader currentHeader()
{
    MovieFileHeader h;
    h.rows = gintMapRows;
    h.columns = gintMapColumns;
    h.totalPieces = glngTotNumOfPieces;
    h.allTerrainVisible = gbolIsAllTerrainVisible;
    // The local player's capital is Green's for player 1 and Red's otherwise. Its piece's location
    // becomes the header's square.
    h.capitalSquare = piece(GetPlayerNumberF() == 1 ? glngGreenCapital : glngRedCapital).Loc;
    return h;
}

int errorNumberOf(const std::exception& e)
{
    // The causes are checked in a set order, and anything not matched falls through to the last
    // number.
    if (const auto* build = dynamic_cast<const MovieBuildError*>(&e))
        return build->number;
    if (dynamic_cast<const FileWriteError*>(&e))
        return kFileAccessErrorNumber;
    if (dynamic_cast<const Overflow*>(&e))
        return 6;
    return 3021; // the rows ran out before the squares did
}

void showNotSaved(int number)
{
    prompts().messageBox("An unknown error occured while trying to save\r\nthe movie. The movie cannot be created.",
                         Mb::OkOnly + Mb::Exclamation, "MOVIE NOT SAVED! ERROR # = " + std::to_string(number));
}

} // namespace

std::string movieFileBytes(const MovieFileHeader& header, const std::vector<MovieFrameInfo>& frames)
{
    const int64_t squares = int64_t{header.rows} * header.columns;
    // Slot 0 is unused, so the last frame number is one less than the vector's size.
    const int64_t last = static_cast<int64_t>(frames.size()) - 1;
    ByteWriter out;
    // For example, 10 rows by 20 columns is 200 squares. With 250 frames, that is 11 + 200 + 15 x
    // 50 = 961 bytes.
    out.reserve(kHeaderBytes + static_cast<size_t>(squares) + kEventBytes * static_cast<size_t>(std::max<int64_t>(0, last - squares)));
    out.byte(checkedNarrow<uint8_t>(header.rows));
    out.byte(checkedNarrow<uint8_t>(header.columns));
    out.int32(checkedNarrow<int32_t>(last));
    out.int16(checkedNarrow<int16_t>(header.totalPieces));
    out.flag(header.allTerrainVisible);
    out.int16(checkedNarrow<int16_t>(header.capitalSquare));
    // The header is already written, but a throw here discards the buffer. errorNumberOf turns
    // this error into the fallback number.
    if (last < squares)
        throw RuntimeError("Either BOF or EOF is True, or the current record has been deleted");
    for (int64_t i = 1; i <= squares; ++i)
        out.byte(frames[static_cast<size_t>(i)].fldType);
    for (int64_t i = squares + 1; i <= last; ++i) {
        const MovieFrameInfo& f = frames[static_cast<size_t>(i)];
        out.int16(checkedNarrow<int16_t>(f.fldIndex));
        out.byte(f.fldType);
        out.byte(f.fldOwner);
        out.byte(f.fldAlive);
        out.byte(f.fldZorder);
        out.int16(checkedNarrow<int16_t>(f.fldLocation));
        out.int32(f.fldDayNumber);
        out.byte(f.fldActionCode);
        out.int16(checkedNarrow<int16_t>(f.fldSpecial));
    }
    // Moves the buffer out instead of copying it.
    return std::move(out.bytes());
}

MovieFile readMovieFileBytes(const std::string& bytes)
{
    ByteReader r(bytes);
    MovieFile file;
    MovieFileHeader& h = file.header;
    h.rows = r.byte("the number of rows");
    h.columns = r.byte("the number of columns");
    const int32_t last = r.int32("the number of frames");
    h.totalPieces = r.int16("the number of pieces");
    h.allTerrainVisible = r.byte("the visibility flag") == 1;
    h.capitalSquare = r.int16("the capital's square");
    // At most 255 x 255 = 65025 squares, so the product fits in int32.
    const int32_t squares = h.rows * h.columns;
    if (squares == 0)
        bad("a map of no squares");
    if (last < squares)
        bad("fewer frames than squares");
    // Checked before anything is sized by it.
    if (bytes.size() != kHeaderBytes + squares + kEventBytes * (static_cast<uint64_t>(last) - squares))
        bad("its length does not match its frame count");
    // The player sizes its images from the piece count.
    if (h.totalPieces < squares || h.totalPieces > pieceArrayBound(h.columns, h.rows))
        bad("the piece count " + std::to_string(h.totalPieces) + " is outside " + std::to_string(squares) + " to " +
            std::to_string(pieceArrayBound(h.columns, h.rows)) + " for its map");
    // 0 when the recording side's capital had fallen by the game's end.
    requireIn(h.capitalSquare, 0, squares, "the capital's square", 0);

    // Slot 0 is left default, as in recordedRows.
    file.frames.resize(static_cast<size_t>(last) + 1);
    for (int32_t i = 1; i <= squares; ++i) {
        MovieFrameInfo& f = file.frames[static_cast<size_t>(i)];
        f.fldType = r.byte("a square's terrain");
        requireIn(f.fldType, kFirstTerrain, kLastTerrain, "terrain", i);
    }
    for (int32_t i = squares + 1; i <= last; ++i) {
        MovieFrameInfo& f = file.frames[static_cast<size_t>(i)];
        f.fldIndex = r.int16("an event's piece");
        f.fldType = r.byte("an event's type");
        f.fldOwner = r.byte("an event's owner");
        f.fldAlive = r.byte("an event's alive flag");
        f.fldZorder = r.byte("an event's order");
        f.fldLocation = r.int16("an event's square");
        f.fldDayNumber = r.int32("an event's day");
        f.fldActionCode = r.byte("an event's action");
        f.fldSpecial = r.int16("an event's extra value");
        // The action must lie between Placed and SquareTerrain. The location must be a square, the
        // owner at most Own::Neutral, and alive and order must be 0 or 1.
        requireIn(f.fldActionCode, MovieAction::Placed, MovieAction::SquareTerrain, "action", i);
        requireIn(f.fldLocation, 1, squares, "square", i);
        requireIn(f.fldOwner, 0, Own::Neutral, "owner", i);
        requireIn(f.fldAlive, 0, 1, "alive flag", i);
        requireIn(f.fldZorder, 0, 1, "order", i);
        // A terrain event names a square by its index. Every other event names a piece above the
        // squares, up to the header's piece count.
        if (f.fldActionCode == MovieAction::SquareTerrain) {
            requireIn(f.fldIndex, 1, squares, "square", i);
            requireIn(f.fldType, kFirstTerrain, kLastTerrain, "terrain", i);
        } else {
            requireIn(f.fldIndex, squares + 1, h.totalPieces, "piece", i);
        }
        // Only a Patriot shot carries an extra value, the target square. Every other event must
        // carry 0.
        if (f.fldActionCode == MovieAction::PatriotShot)
            requireIn(f.fldSpecial, 1, squares, "missile square", i);
        else
            requireIn(f.fldSpecial, 0, 0, "extra value", i);
    }
    return file;
}

void MovieBuildMovieFileP()
{
    // Stays true for the whole build and is cleared on every way out.
    gbolIsSaving = true;
    std::vector<MovieFrameInfo> frames(1);
    guardP(kBuilder, [&] {
        // A separate connection, opened on the main window's connection string, is used only to
        // read the rows.
        Database db;
        db.open(gstrConnectionString);
        // Assigned only on success. After a failed read, frames keeps just slot 0, and
        // movieFileBytes then finds fewer frames than squares.
        frames = recordedRows(db);
    });
    try {
        std::optional<std::filesystem::path> target;
        if (!gbolIsAutoSaving) {
            target = chooseFileToSave("Enter A Name For This Movie", programFolder() / "SavedGames",
                                      std::filesystem::path(gstrLastMovieFile).filename().string(),
                                      {QStringLiteral("Movie (*.tvv)"), QStringLiteral("All Files (*)")});
            // On a cancelled dialog the build leaves quietly, and the recorded rows stay in
            // tblMovies.
            if (!target) {
                gbolIsSaving = false;
                return;
            }
            // Remembered, so the next dialog offers this file name.
            gstrLastMovieFile = target->string();
        }
        showSavingWindow("  SAVING MOVIE", "Saving movie in progress.....");
        if (!target)
            throw MovieBuildError(75, "Path/File access error");
        replaceFile(*target, movieFileBytes(currentHeader(), frames));
    } catch (const std::exception& e) {
        gbolIsSaving = false;
        gbolHideMessageOk = false;
        unloadMessageWindow();
        showNotSaved(errorNumberOf(e));
        return;
    }
    gbolIsSaving = false;
    // The file is whole: a clean-up that fails only leaves rows behind.
    guardP(kBuilder, [] {
        Statement del = gobjGameConnection.prepare("DELETE FROM tblMovies WHERE fldGameId = ?");
        del.bind(1, glngGameId).run();
        // Cleared so that a later recording under the same game id writes its terrain rows again.
        glngMovieTerrainGame = 0;
    });
    guardP(kBuilder, [] {
        // The count of rows lost this run is reported instead of plain success.
        setMessageWindowText(glngMovieLostRows == 0
                                 ? "\r\nThe movie was successfully saved."
                                 : "\r\nThe movie was saved, but " + std::to_string(glngMovieLostRows) +
                                       " recorded events were lost.");
        PauseP(1.5f);
        unloadMessageWindow();
    });
    gbolHideMessageOk = false;
}

void LoadMovieStartingMapP(const std::filesystem::path& path)
{
    // Opened at the end, so tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw RuntimeError("File not found");
    const std::streamoff size = in.tellg();
    // The largest file the format allows: 255 x 255 squares and int32 frames
    // are far beyond any game, so anything past a few hundred megabytes is bad.
    if (size < 0 || size > std::streamoff{512} * 1024 * 1024)
        bad("too large");
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    if (!in)
        throw RuntimeError("Input past end of file");
    // Everything is decoded and checked before any global changes, so a bad file throws with the
    // replay state untouched.
    MovieFile file = readMovieFileBytes(bytes);
    gintMapRows = static_cast<int16_t>(file.header.rows);
    gintMapColumns = static_cast<int16_t>(file.header.columns);
    // Slot 0 is empty, so the last frame is one less than the count.
    glngMovieLastFrame = static_cast<int32_t>(file.frames.size()) - 1;
    gMovieFrames = std::move(file.frames);
    glngTotNumOfPieces = file.header.totalPieces;
    gbolIsAllTerrainVisible = file.header.allTerrainVisible;
    // The view starts on the capital's square, which is 0 when the capital had fallen.
    glngMovieViewPiece = file.header.capitalSquare;
}
