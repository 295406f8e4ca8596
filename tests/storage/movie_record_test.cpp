/*
 * These tests check what movie recording writes to tblMovies in the game database. Each test opens
 * the connection, drops tblMovies and switches recording on for game 7 on day 3. It then builds a
 * world, calls MovieRecordDataP or MovieRecordCitiesP, and reads the rows back in sequence order.
 * The first write for a game puts one terrain row per square ahead of its own row. rows() skips
 * those terrain rows so each test compares only what its own calls added. With recording off, or a
 * piece's sprite hidden, no row is written.
 */
#include "storage/movie_record.h"

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "model/rules.h"
#include "platform/database.h"
#include "storage/game_connection.h"
#include "storage/game_register_state.h"
#include "support/world.h"
#include "turns/turn_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fields follow the column order of the SELECT in allRows. The defaulted == lets whole vectors
// be compared in one check.
struct Row {
    int64_t game, index, type, owner, alive, zOrder, location, day, action, special;
    bool operator==(const Row&) const = default;
};

class MovieRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opens the database fresh for each test.
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        gobjGameConnection.open(gstrConnectionString, true);
        // Dropping the table means each test starts with no tblMovies at all. The check for the
        // table in RecordingOffWritesNothing depends on this.
        gobjGameConnection.execute("DROP TABLE IF EXISTS tblMovies");
        // Reset along with the table, so no movie state from an earlier test carries into this
        // one.
        glngMovieTerrainGame = 0;
        gbolMovieRecording = true;
        glngGameId = 7;
        gintDayNumber = 3;
    }
    void TearDown() override
    {
        // Recording is switched off before the connection closes, so later tests do not write into
        // a closed connection.
        gbolMovieRecording = false;
        gobjGameConnection.close();
    }

    // Every row of the game, the squares' terrain rows first.
    static std::vector<Row> allRows()
    {
        std::vector<Row> out;
        // No table means nothing was recorded, so the result is an empty list rather than a query
        // error.
        if (!gobjGameConnection.hasTable("tblMovies"))
            return out;
        Statement q = gobjGameConnection.prepare(
            "SELECT fldGameId, fldIndex, fldType, fldOwner, fldAlive, fldZorder, fldLocation, fldDayNumber, "
            "fldActionCode, fldSpecial FROM tblMovies ORDER BY fldSquence");
        while (q.step())
            out.push_back({q.columnInt(0), q.columnInt(1), q.columnInt(2), q.columnInt(3), q.columnInt(4),
                           q.columnInt(5), q.columnInt(6), q.columnInt(7), q.columnInt(8), q.columnInt(9)});
        return out;
    }
    // The rows after the terrain rows.
    static std::vector<Row> rows()
    {
        std::vector<Row> all = allRows();
        // The terrain rows number columns times rows. If there are no more rows than that, the
        // result is empty.
        const auto squares = static_cast<size_t>(gintMapColumns) * static_cast<size_t>(gintMapRows);
        return all.size() <= squares ? std::vector<Row>{} : std::vector<Row>(all.begin() + squares, all.end());
    }
};

TEST_F(MovieRecording, RecordingOffWritesNothing)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    gbolMovieRecording = false;
    MovieRecordDataP(tank, MovieAction::Placed, Own::Green, piece(tank).Loc, 0);
    EXPECT_FALSE(gobjGameConnection.hasTable("tblMovies"));
}

TEST_F(MovieRecording, RowsCarryTheGameTheDayAndTheTopOfTheSquare)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    const int32_t under = w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t square = w.square(10, 10);
    MovieRecordDataP(tank, MovieAction::Placed, Own::Green, square, 0);
    MovieRecordDataP(under, MovieAction::Hit, Own::Green, square, 0);
    MovieRecordDataP(square, MovieAction::SquareTerrain, Own::Neutral, square, 0);
    // Each row carries game 7 and day 3 from SetUp, not values passed to the call. The tank's
    // zOrder is 0, while the infantry and the square's own row carry 1.
    const std::vector<Row> expected{
        {7, tank, Typ::LiteTank, Own::Green, 1, 0, square, 3, MovieAction::Placed, 0},
        {7, under, Typ::Infantry, Own::Green, 1, 1, square, 3, MovieAction::Hit, 0},
        {7, square, piece(square).Typ, Own::Neutral, 1, 1, square, 3, MovieAction::SquareTerrain, 0},
    };
    EXPECT_EQ(rows(), expected);
}

TEST_F(MovieRecording, AGamesFirstRowComesAfterOneTerrainRowPerSquare)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    MovieRecordDataP(tank, MovieAction::Placed, Own::Green, piece(tank).Loc, 0);
    MovieRecordDataP(tank, MovieAction::Placed, Own::Green, piece(tank).Loc, 0);
    const std::vector<Row> all = allRows();
    // 900 terrain rows plus the two rows written for the tank; all[900] is the first of those two.
    ASSERT_EQ(all.size(), 900u + 2u);
    for (int32_t square = 1; square <= 900; ++square) {
        const Row& r = all[static_cast<size_t>(square - 1)];
        // Terrain rows come in square order, 1 to 900, and each carries that square's type.
        ASSERT_EQ(r.index, square);
        ASSERT_EQ(r.type, piece(square).Typ);
        ASSERT_EQ(r.action, MovieAction::SquareTerrain);
    }
    EXPECT_EQ(all[900].index, tank);
}

TEST_F(MovieRecording, AHiddenLivePieceLeavesNoRowUntilItIsShown)
{
    World w = twoCapitalsWorld();
    const int32_t sub = w.unit(Typ::Submarine, Own::Red, 1, 1);
    // While the sprite is hidden the call writes nothing. Once it is shown, the same call writes
    // exactly one row.
    spriteImage(GetICIF(sub)).visible = false;
    MovieRecordDataP(sub, MovieAction::Placed, Own::Red, piece(sub).Loc, 0);
    EXPECT_TRUE(rows().empty());
    spriteImage(GetICIF(sub)).visible = true;
    MovieRecordDataP(sub, MovieAction::Placed, Own::Red, piece(sub).Loc, 0);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(MovieRecording, CitiesOfDayOneAreRecordedWhenVisible)
{
    twoCapitalsWorld();
    // Red's capital is hidden, so only Green's capital produces a row.
    spriteImage(GetICIF(glngRedCapital)).visible = false;
    MovieRecordCitiesP();
    const std::vector<Row> got = rows();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].index, glngGreenCapital);
}

} // namespace
