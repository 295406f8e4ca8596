// The replay rows the fighting writes while a game is recorded: every field
// of each row, checked against what a watcher of the replay must be told.

#include "combat_fixture.h"
#include "strike_fixture.h"

#include "combat/hit_animation.h"
#include "combat/invisibility.h"
#include "combat/nuclear_blast.h"
#include "combat/patriot.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/database.h"
#include "storage/game_connection.h"
#include "storage/movie_record.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// The game id and day every expected row carries.
constexpr int64_t kGame = 11;
constexpr int64_t kDay = 4;

// One replay row with the ten fields the query reads; the defaulted equality lets whole row lists
// be compared.
struct Row {
    int64_t game, index, type, owner, alive, zOrder, location, day, action, special;
    bool operator==(const Row&) const = default;
};

// Prints a row field by field, so a failed comparison shows which field differs.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << "{game " << r.game << ", index " << r.index << ", type " << r.type << ", owner " << r.owner
               << ", alive " << r.alive << ", zorder " << r.zOrder << ", location " << r.location << ", day "
               << r.day << ", action " << r.action << ", special " << r.special << "}";
}

// A row of this game and day.
Row row(int32_t index, uint8_t type, uint8_t owner, int64_t alive, int64_t zOrder, int32_t location,
        uint8_t action, int32_t special = 0)
{
    return {kGame, index, type, owner, alive, zOrder, location, kDay, action, special};
}

// The squares of the recorded world: a game opens with one terrain row each.
int64_t terrainRows = 0;

// The rows after the squares' terrain rows that open a recorded game.
std::vector<Row> rowsAfterTerrain()
{
    std::vector<Row> out;
    // With no table nothing was recorded, and the empty result fails against any expected rows.
    if (!gobjGameConnection.hasTable("tblMovies"))
        return out;
    // Rows come back in recording order. LIMIT -1 with OFFSET skips the first terrainRows rows and
    // returns everything after them.
    Statement q = gobjGameConnection.prepare(
        "SELECT fldGameId, fldIndex, fldType, fldOwner, fldAlive, fldZorder, fldLocation, fldDayNumber, "
        "fldActionCode, fldSpecial FROM tblMovies ORDER BY fldSquence LIMIT -1 OFFSET ?");
    // For a 30-by-30 map, 900 terrain rows are skipped.
    q.bind(1, terrainRows);
    while (q.step())
        out.push_back({q.columnInt(0), q.columnInt(1), q.columnInt(2), q.columnInt(3), q.columnInt(4),
                       q.columnInt(5), q.columnInt(6), q.columnInt(7), q.columnInt(8), q.columnInt(9)});
    return out;
}

// Each test opens the game database connection and closes it afterwards.
class ReplayRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        gobjGameConnection.open(gstrConnectionString, true);
    }
    void TearDown() override
    {
        // Recording is switched off before the connection closes, so later tests write no rows.
        gbolMovieRecording = false;
        gobjGameConnection.close();
        gbytGameType = GameType::OnePlayer;
    }
    // Starts recording a fresh game of the world just built.
    static void record()
    {
        // Each case starts from an empty table, and the lost-row count is reset so the check after
        // the case applies to that case alone.
        gobjGameConnection.execute("DROP TABLE IF EXISTS tblMovies");
        glngMovieTerrainGame = 0;
        glngMovieLostRows = 0;
        // One terrain row per square, for example 30 × 30 = 900.
        terrainRows = int64_t{gintMapColumns} * gintMapRows;
        glngGameId = kGame;
        gintDayNumber = kDay;
        freshCombatState();
        gbytWhosTurn = 1;
        // Recording is switched on last, after the game id, day and turn are set.
        gbolMovieRecording = true;
    }
    SoundLog sounds;
    TurnGoesOn prompts;
};

// Each event, played on its own world; it returns the rows it must write.
TEST_F(ReplayRows, EachFightingEventWritesItsRows)
{
    // Each case builds its own world, starts recording, plays one event and returns the rows it
    // must produce.
    struct Case {
        const char* name;
        std::function<std::vector<Row>()> play;
    } cases[] = {
        {"a piece destroyed: its removal, before it goes",
         [] {
             World w = twoCapitalsWorld();
             w.start();
             const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
             const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 11);
             record();
             gCPI = tank;
             glngTargetPiece = infantry;
             // The expected row still marks the Infantry as alive, because the removal is written
             // before the piece goes.
             UnloadUnitP(infantry, tank, infantry, 0);
             return std::vector<Row>{
                 row(infantry, Typ::Infantry, Own::Red, 1, 0, w.square(10, 11), MovieAction::Destroyed)};
         }},
        {"a neutral city captured: its fall, then its new owner",
         [] {
             World w = twoCapitalsWorld();
             const int32_t city = w.city(Own::Neutral, 12, 12);
             w.start();
             const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 12, 11);
             piece(city).Str = -1;
             record();
             UnloadUnitP(city, tank, city, 0);
             const int32_t square = w.square(12, 12);
             // Both rows carry the same index and square: first the fall under the neutral type
             // and owner, then the new type under Green.
             return std::vector<Row>{row(city, Typ::NeutralCity, Own::Neutral, 1, 0, square, MovieAction::Destroyed),
                                     row(city, Typ::City, Own::Green, 1, 0, square, MovieAction::Placed)};
         }},
        {"a hidden Submarine sighted by a Destroyer",
         [] {
             World w = twoCapitalsWorld();
             w.start();
             gintSightingChance = 50;
             const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 29, 10);
             const int32_t sub = w.unit(Typ::Submarine, Own::Red, 29, 11);
             // The Submarine is hidden first, so being sighted shows it and writes a Placed row.
             spriteImage(GetICIF(sub)).visible = false;
             record();
             InvisibilityUpdateP(destroyer, 0);
             return std::vector<Row>{row(sub, Typ::Submarine, Own::Red, 1, 0, w.square(29, 11), MovieAction::Placed)};
         }},
        {"an Infantry hit",
         [] {
             World w = twoCapitalsWorld();
             w.start();
             const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 6, 6);
             const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 6, 7);
             record();
             gCPI = tank;
             glngTargetPiece = infantry;
             DisplayHitP(infantry, infantry);
             return std::vector<Row>{row(infantry, Typ::Infantry, Own::Red, 1, 0, w.square(6, 7), MovieAction::Hit)};
         }},
        {"a Patriot shooting a missile down: the shooter, the missile's square as special",
         [] {
             World w = twoCapitalsWorld();
             w.start();
             const int32_t missile = w.unit(Typ::TacticalMissile, Own::Green, 10, 10);
             const int32_t patriot = w.unit(Typ::Patriot, Own::Red, 11, 12);
             record();
             gCPI = missile;
             glngTargetPiece = 0;
             // As in the Patriot tests, a roll of 41 hits. The row names the shooting battery and
             // puts the missile's square in the special field.
             seedForNextRoll(100, 41);
             PatriotsCheckForP(missile);
             return std::vector<Row>{row(patriot, Typ::Patriot, Own::Red, 1, 0, w.square(11, 12),
                                         MovieAction::PatriotShot, w.square(10, 10))};
         }},
        {"a Nuclear Missile on a city: the missile, the city, the square's new terrain, and nothing more",
         [] {
             World w{30, 30};
             w.land(1, 1, 30, 15);
             w.city(Own::Green, 3, 3);
             w.city(Own::Red, 25, 3);
             const int32_t city = w.city(Own::Red, 12, 12);
             w.start();
             const int32_t nuke = w.unit(Typ::NuclearMissile, Own::Green, 12, 11);
             record();
             gCPI = nuke;
             DisplayNuclearBlastP(nuke, city);
             const int32_t square = w.square(12, 12);
             return std::vector<Row>{
                 row(nuke, Typ::NuclearMissile, Own::Green, 1, 0, w.square(12, 11), MovieAction::MissileRemoved),
                 row(city, Typ::City, Own::Red, 1, 0, square, MovieAction::NuclearTarget),
                 row(square, Typ::Wasteland, Own::Neutral, 1, 1, square, MovieAction::SquareTerrain)};
         }},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's name, since all cases share one test.
        SCOPED_TRACE(c.name);
        const std::vector<Row> expected = c.play();
        EXPECT_EQ(rowsAfterTerrain(), expected);
        // No rows may be lost while an event is recorded.
        EXPECT_EQ(glngMovieLostRows, 0);
    }
}

} // namespace
