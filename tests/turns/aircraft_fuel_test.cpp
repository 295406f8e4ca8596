/*
 * Tests the low-fuel check and the end-of-turn fuel burn for aircraft. Each test starts from a
 * FuelWorld: 40 by 40 land with both capitals, play begun and Green to move. Aircraft get a given
 * fuel, three steps, a Destination order and a Patrol mission with patrol and path fields set, so
 * a test can see which of these the check clears. The table test builds a fresh world for each row
 * and clears the recorded sounds.
 */
#include "end_of_turn_fixture.h"

#include "display/map_display.h"
#include "model/pieces.h"
#include "setup/game_state.h"
#include "turns/aircraft_fuel.h"
#include "model/containers.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

namespace {

// 40 x 40 land; Green's capital at (3, 3), Red's far away at (38, 38).
struct FuelWorld {
    // Resets the low-fuel flag and the info bar, which the check sets and appends to, so each
    // world starts unwarned.
    FuelWorld() : w(40, 40)
    {
        w.land(2, 2, 39, 39);
        capital = w.city(Own::Green, 3, 3);
        w.city(Own::Red, 38, 38);
        w.start();
        gbytWhosTurn = Own::Green;
        gbolLowFuelWarned = false;
        infoBarText.clear();
    }

    // The patrol and path fields get non-empty values, so a test can tell whether the check
    // cleared them.
    int32_t aircraft(uint8_t type, int16_t row, int16_t column, int16_t fuel)
    {
        const int32_t a = w.unit(type, Own::Green, row, column);
        piece(a).Fue = fuel;
        piece(a).Spd = 3;
        piece(a).Ord = Ord::Destination;
        piece(a).Mis = Mis::Patrol;
        piece(a).Pat = 77;
        piece(a).PatStr = "P0101";
        piece(a).PathStr = "0102";
        return a;
    }

    World w;
    int32_t capital = 0;
};

class AircraftFuel : public EndOfTurnTest {
protected:
    int32_t aircraft(uint8_t type, int16_t row, int16_t column, int16_t fuel)
    {
        return stage.aircraft(type, row, column, fuel);
    }
    FuelWorld stage;
    // References into stage, so tests name the world and capital directly.
    World& w = stage.w;
    int32_t& capital = stage.capital;
};

const std::string kWarning = "LOW FUEL!!  Turn back now or risk losing the plane.";

struct Place {
    const char* name;
    uint8_t type; // 23 the capital itself, else a place put in the fighter's row
    int16_t distance;
    bool warned;
};

TEST_F(AircraftFuel, FighterWithTenFuelIsWarnedOnlyAtTheLimitOfItsNearestPlace)
{
    // With 10 fuel, the fighter is warned when its nearest place is 9 or 10 away, but not at 8; a
    // carrier 11 away is not found. In a city row the fighter sits in row 3, and its nearest place
    // is the capital at (3, 3).
    const Place rows[] = {
        {"city 9 away", Typ::City, 9, true},
        {"city 8 away", Typ::City, 8, false},
        {"city 10 away", Typ::City, 10, true},
        {"carrier 10 away", Typ::AircraftCarrier, 10, true},
        {"carrier 11 away, outside the search", Typ::AircraftCarrier, 11, false},
        {"air base 9 away", Typ::AirBase, 9, true},
    };
    for (const Place& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh world for each row, so one row's fighter and place cannot become the next row's
        // nearest place.
        FuelWorld fresh;
        sounds.numbers.clear();
        int32_t fighter = 0;
        if (row.type == Typ::City) {
            fighter = fresh.aircraft(Typ::Fighter, 3, static_cast<int16_t>(3 + row.distance), 10);
        } else {
            // Far from the capital, with the place in its row.
            fighter = fresh.aircraft(Typ::Fighter, 30, 5, 10);
            // The fighter at (30, 5) is 27 rows from the capital, so the place in its row is the
            // nearest.
            fresh.w.unit(row.type, Own::Green, 30, static_cast<int16_t>(5 + row.distance));
        }
        CheckFuelLevelP(fighter);
        const PieceInfo& f = piece(fighter);
        EXPECT_EQ(gbolLowFuelWarned, row.warned);
        // Sound 13 plays once exactly when a warning is given.
        EXPECT_EQ(sounds.count(13), row.warned ? 1 : 0);
        // The warning goes to the info bar ending in CRLF, and a warned fighter loses its order,
        // mission, patrol and path.
        EXPECT_EQ(infoBarText, row.warned ? kWarning + "\r\n" : "");
        EXPECT_EQ(f.Ord, row.warned ? Ord::None : Ord::Destination);
        EXPECT_EQ(f.Mis, row.warned ? Mis::None : Mis::Patrol);
        EXPECT_EQ(f.PatStr, row.warned ? "0" : "P0101");
        EXPECT_EQ(f.Pat, row.warned ? 0 : 77);
        EXPECT_EQ(f.PathStr, row.warned ? "" : "0102");
    }
}

TEST_F(AircraftFuel, WarnsOncePerPresentationWhicheverAircraftMeetsTheLimit)
{
    // Both aircraft are 9 from the capital with 10 fuel, so each one meets the limit.
    const int32_t first = aircraft(Typ::Fighter, 3, 12, 10);
    const int32_t second = aircraft(Typ::Bomber, 12, 3, 10);
    CheckFuelLevelP(first);
    // Checking the same aircraft twice still gives only the one sound.
    CheckFuelLevelP(first);
    CheckFuelLevelP(second);
    EXPECT_EQ(sounds.count(13), 1);
    EXPECT_EQ(piece(second).Ord, Ord::Destination) << "no second warning, orders kept";
    gbolLowFuelWarned = false; // the walk presents an aircraft again
    CheckFuelLevelP(second);
    EXPECT_EQ(sounds.count(13), 2);
}

TEST_F(AircraftFuel, MissilesAndTheComputersAircraftAreNeverWarned)
{
    const int32_t nuke = aircraft(Typ::NuclearMissile, 3, 12, 10);
    const int32_t missile = aircraft(Typ::TacticalMissile, 12, 3, 10);
    // Red's fighter with the same fuel is checked too and never warned.
    const int32_t computers = w.unit(Typ::Fighter, Own::Red, 3, 13);
    piece(computers).Fue = 10;
    for (int32_t a : {nuke, missile, computers})
        CheckFuelLevelP(a);
    EXPECT_FALSE(gbolLowFuelWarned);
    EXPECT_TRUE(sounds.numbers.empty());
    EXPECT_EQ(piece(nuke).Ord, Ord::Destination);
}

TEST_F(AircraftFuel, ExploringBomberIsSentToTheFirstNearestPlaceWithoutAWarning)
{
    // Two places 9 away: the capital (row 3) and an air base (row 21) listed
    // later in the row-by-row search.
    const int32_t bomber = aircraft(Typ::Bomber, 12, 12, 10);
    // Both places count as 9 away only if distance is the larger of the row and column gaps, since
    // the capital is 9 rows and 9 columns from the bomber.
    w.unit(Typ::AirBase, Own::Green, 21, 12);
    piece(bomber).Mis = Mis::RemoveDarkness;
    CheckFuelLevelP(bomber);
    const PieceInfo& b = piece(bomber);
    EXPECT_EQ(b.Ord, Ord::Destination);
    // The destination is the capital's square, read from the capital piece's Loc.
    EXPECT_EQ(b.Des, piece(capital).Loc);
    EXPECT_EQ(b.Mis, Mis::RemoveDarkness);
    // The explorer keeps its mission, but its patrol and path are cleared.
    EXPECT_EQ(b.PatStr, "0");
    EXPECT_EQ(b.PathStr, "");
    EXPECT_FALSE(gbolLowFuelWarned);
    EXPECT_TRUE(sounds.numbers.empty());
    EXPECT_TRUE(infoBarText.empty());
}

TEST_F(AircraftFuel, ExplorerWithNoPlaceInReachKeepsItsCourse)
{
    // Fuel of the map's width: the rule's limit is met with no place found.
    const int32_t bomber = aircraft(Typ::Bomber, 38, 20, 40);
    // Handing the capital to Red leaves Green no place to land.
    piece(capital).Own = Own::Red;
    piece(bomber).Mis = Mis::RemoveDarkness;
    CheckFuelLevelP(bomber);
    // Nothing changes: no destination is set and the patrol is kept.
    EXPECT_EQ(piece(bomber).Des, 0);
    EXPECT_EQ(piece(bomber).PatStr, "P0101");
}

TEST_F(AircraftFuel, EndOfTurnBurnsTheMovementLeftOfTheSidesAircraftInOpenAir)
{
    // This fighter has 5 fuel and 7 steps left, so it ends at -2; the missile at 9 fuel with 4
    // steps ends at 5, unchanged.
    const int32_t open = aircraft(Typ::Fighter, 10, 10, 5);
    piece(open).Spd = 7;
    const int32_t missile = aircraft(Typ::TacticalMissile, 10, 14, 9);
    piece(missile).Spd = 4;
    // At the capital the city tops the square, so this fighter is passed over.
    const int32_t inCity = w.unit(Typ::Fighter, Own::Green, 3, 3);
    piece(inCity).Fue = 5;
    piece(inCity).Spd = 7;
    const int32_t enemy = w.unit(Typ::Fighter, Own::Red, 20, 20);
    piece(enemy).Fue = 5;
    piece(enemy).Spd = 7;
    FuelReductionP();
    EXPECT_EQ(piece(open).Fue, -2) << "no floor at 0";
    EXPECT_EQ(piece(missile).Fue, 5);
    EXPECT_EQ(piece(inCity).Fue, 5) << "not the top piece of its square";
    EXPECT_EQ(piece(enemy).Fue, 5) << "not the side whose turn ends";
}

TEST_F(AircraftFuel, ChopperWhoseLastFuelRunsOutAwayFromABaseCrashesWithItsCargo)
{
    const int32_t chopper = aircraft(Typ::TransportChopper, 20, 20, 1);
    piece(chopper).Ord = Ord::None;
    piece(chopper).Mis = Mis::None;
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 20, 20);
    piece(rider).Cry = "B";
    // The rider is listed in the chopper's cargo through cargoEntry.
    piece(chopper).Cry = "A" + cargoEntry(rider);
    gCPI = chopper;
    gintNextRow = 20;
    gintNextCol = 21;
    // The target square goes in gintNextRow and gintNextCol, and the move is checked before it is
    // made.
    CheckMoveP(20, 21, 0);
    MoveUnitP();
    EXPECT_FALSE(piece(chopper).Alv);
    EXPECT_FALSE(piece(rider).Alv) << "the cargo goes down with it";
    // The square flown into is left with no occupant at all.
    EXPECT_EQ(piece(w.square(20, 21)).OcI, NoOccupant);
    EXPECT_EQ(piece(w.square(20, 21)).OcT, OcT::Empty);
}

} // namespace
