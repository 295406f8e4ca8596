/*
 * Writes replay rows into tblMovies as the game is played. Before a game's first event row,
 * recordTerrainOnce adds one terrain row per square, inside a transaction. glngMovieTerrainGame
 * remembers the game whose terrain is known to be stored, so the check runs once per game.
 * MovieRecordCitiesP feeds each visible city through MovieRecordDataP. A failed insert increases
 * glngMovieLostRows before guardP handles it.
 */
#include "storage/movie_record.h"

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/database.h"
#include "platform/guard.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "turns/turn_state.h"

// The AUTOINCREMENT fldSquence keeps rows in the order they were written, and the replay builder
// reads them back in that order.
void ensureMoviesTable(Database& db)
{
    db.execute("CREATE TABLE IF NOT EXISTS tblMovies (fldSquence INTEGER PRIMARY KEY AUTOINCREMENT, fldGameId INTEGER, "
               "fldIndex INTEGER, fldType INTEGER, fldOwner INTEGER, fldAlive INTEGER, fldZorder INTEGER, "
               "fldLocation INTEGER, fldDayNumber INTEGER, fldActionCode INTEGER, fldSpecial INTEGER)");
}

namespace {

constexpr const char* kInsert =
    "INSERT INTO tblMovies (fldGameId, fldIndex, fldType, fldOwner, fldAlive, fldZorder, fldLocation, "
    "fldDayNumber, fldActionCode, fldSpecial) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The terrain rows are written only when the game has no rows yet, so a resumed game does not
// store its map twice.
void recordTerrainOnce()
{
    if (glngMovieTerrainGame == glngGameId)
        return;
    Statement any = gobjGameConnection.prepare("SELECT 1 FROM tblMovies WHERE fldGameId = ? LIMIT 1");
    any.bind(1, glngGameId);
    if (!any.step()) {
        gobjGameConnection.transaction([] {
            Statement insert = gobjGameConnection.prepare(kInsert);
            // Widened to int32 before multiplying, because 300 x 300 = 90000 does not fit in the
            // int16 globals.
            for (int32_t square = 1; square <= int32_t{gintMapColumns} * gintMapRows; ++square) {
                insert.reset();
                // For a square row, both the index and the location are the square number. The
                // type is the square's terrain, owned by neutral, marked alive, with order 1.
                insert.bind(1, glngGameId).bind(2, square).bind(3, piece(square).Typ).bind(4, Own::Neutral);
                insert.bind(5, 1).bind(6, 1).bind(7, square).bind(8, gintDayNumber);
                insert.bind(9, MovieAction::SquareTerrain).bind(10, 0);
                insert.run();
            }
        });
    }
    // Set only after success. If the insert throws, the next event tries the terrain again.
    glngMovieTerrainGame = glngGameId;
}

} // namespace

void MovieRecordDataP(int32_t index, uint8_t action, uint8_t owner, int32_t location, int32_t special)
{
    if (!gbolMovieRecording)
        return;
    guardP("MovieRecordDataP", [&] {
        const PieceInfo& p = piece(index);
        // Indexes 1 to columns x rows are squares, and anything higher is a piece.
        const bool isPiece = index > int32_t{gintMapColumns} * gintMapRows;
        // What the watcher cannot see is not recorded; the dead and squares always are.
        if (isPiece && p.Alv && !spriteImage(GetICIF(index)).visible)
            return;
        const int64_t alive = p.Alv ? 1 : 0;
        // The order is 0 when this piece is the one its square names as occupant (OcI), else 1.
        const int64_t zOrder = piece(p.Loc).OcI == index ? 0 : 1;
        try {
            // Runs on every event, so recording works even before the builder has made the table.
            ensureMoviesTable(gobjGameConnection);
            recordTerrainOnce();
            Statement insert = gobjGameConnection.prepare(kInsert);
            insert.bind(1, glngGameId).bind(2, index).bind(3, p.Typ).bind(4, owner).bind(5, alive).bind(6, zOrder);
            insert.bind(7, location).bind(8, gintDayNumber).bind(9, action).bind(10, special);
            insert.run();
        } catch (...) {
            // The row is lost; the replay file will say so instead of claiming success.
            ++glngMovieLostRows;
            // Rethrown so guardP still handles the failure after the lost row has been counted.
            throw;
        }
    });
}

void MovieRecordCitiesP()
{
    if (!gbolMovieRecording)
        return;
    guardP("MovieRecordCitiesP", [] {
        // City indexes run from glngFirstCityIndex for gbytTotNumOfCities places.
        for (int32_t city = glngFirstCityIndex; city < glngFirstCityIndex + gbytTotNumOfCities; ++city) {
            const PieceInfo& c = piece(city);
            if (c.Alv && spriteImage(GetICIF(city)).visible)
                MovieRecordDataP(city, MovieAction::Placed, c.Own, c.Loc, 0);
        }
    });
}
