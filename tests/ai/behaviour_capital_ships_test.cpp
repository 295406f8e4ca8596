/*
 * Checks the computer's capital-ship behaviours for Battleships, Aircraft Carriers and ICBM subs.
 * The map has land on rows 1 to 5 and open water below. Ships get full speed from GetMaxSpeedF;
 * after start each test sets a leader in Pat, a strength or cargo. Cargo is a carrier's Cry of "A"
 * followed by cargoEntry for each rider, while each rider's Cry is "B". Each test calls one
 * behaviour and reads the mission, orders, target and destination it chose, including the strength
 * at which a ship turns back for repair.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/setup_outputs.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Land along the north (rows 1 to 5) with Green's capital at (2, 2) and
// Red's port at (5, 28); open water from row 6 down.
class FleetWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t greenCapital = 0, redPort = 0;
    void SetUp() override
    {
        // Rows 1 to 5 are land, so row 5 is the coast and row 6 the first water.
        w.land(1, 1, 5, 30);
        greenCapital = w.city(Own::Green, 2, 2);
        redPort = w.city(Own::Red, 5, 28);
        gbytSkillLevel = 5;
        gintAiSearchRadius = 3;
        glngAttackingSubs.assign(1, 0);
        glngAttackingSubSquares.assign(1, 0);
        gintAttackingSubCount = 0;
        gintSpottedStructureCount = 0;
        glngSpottedStructures.assign(1, 0);
    }
    // Also used for land units such as the Heavy Tank; it only places the unit and gives it full
    // speed.
    int32_t ship(uint8_t type, uint8_t owner, int16_t row, int16_t column)
    {
        const int32_t s = w.unit(type, owner, row, column);
        piece(s).Spd = GetMaxSpeedF(0, type);
        return s;
    }
};

} // namespace

TEST_F(FleetWorld, BattleshipGoesForATransportBeforeANearerTank)
{
    const int32_t battleship = ship(Typ::Battleship, Own::Red, 7, 10);
    // The tank on the coast is 2 rows from the battleship; the transport is 3 rows and 3 columns
    // off, further away but still chosen first.
    ship(Typ::HeavyTank, Own::Green, 5, 10);
    const int32_t transport = ship(Typ::Transport, Own::Green, 10, 13);
    w.start();

    AiUnitBattleshipP(battleship);

    EXPECT_EQ(piece(battleship).Mis, Mis::Hunt);
    EXPECT_EQ(piece(battleship).Hnt, transport);
    EXPECT_EQ(piece(battleship).Des, piece(transport).Loc);
}

TEST_F(FleetWorld, BattleshipShellsATankOnTheCoastAndPatrolsWhenNothingIsNear)
{
    const int32_t battleship = ship(Typ::Battleship, Own::Red, 7, 10);
    const int32_t tank = ship(Typ::HeavyTank, Own::Green, 5, 10);
    w.start();

    AiUnitBattleshipP(battleship);
    EXPECT_EQ(piece(battleship).Hnt, tank);

    // Removes the tank by hand: it is marked dead and its square is emptied, so nothing is left to
    // shell.
    piece(tank).Alv = false;
    piece(piece(tank).Loc).OcT = OcT::Empty;
    piece(piece(tank).Loc).OcI = NoOccupant;
    AiUnitBattleshipP(battleship);
    EXPECT_EQ(piece(battleship).Mis, Mis::None);
    EXPECT_EQ(piece(battleship).Hnt, 0);
    ASSERT_GT(piece(battleship).Des, 0);
    // With nothing to hunt the battleship picks a patrol point 4 squares away.
    EXPECT_EQ(CheckDistanceF(battleship, piece(battleship).Des), 4);
}

TEST_F(FleetWorld, CarrierSailsWithItsLeaderAndPatrolsOnceItIsGone)
{
    const int32_t leader = ship(Typ::Battleship, Own::Red, 20, 20);
    const int32_t carrier = ship(Typ::AircraftCarrier, Own::Red, 12, 12);
    w.start();
    // Pat names the ship the carrier follows; a strength of 5 is just above the carrier's repair
    // line of 4 shown in the last test.
    piece(carrier).Pat = leader;
    piece(carrier).Str = 5;

    AiUnitCarrierP(carrier);
    EXPECT_EQ(piece(carrier).Mis, Mis::None);
    EXPECT_EQ(piece(carrier).Ord, Ord::Destination);
    EXPECT_EQ(piece(carrier).Des, piece(leader).Loc);

    // The leader is marked dead and made Green; the carrier then falls back to a patrol point 4
    // squares off.
    piece(leader).Alv = false;
    piece(leader).Typ = Typ::Battleship;
    piece(leader).Own = Own::Green;
    AiUnitCarrierP(carrier);
    ASSERT_GT(piece(carrier).Des, 0);
    EXPECT_EQ(CheckDistanceF(carrier, piece(carrier).Des), 4);
}

TEST_F(FleetWorld, IcbmSubCarriesItsNuclearMissileToTheEnemyCapitalsCoast)
{
    const int32_t sub = ship(Typ::IcbmSub, Own::Red, 20, 20);
    const int32_t tactical = ship(Typ::TacticalMissile, Own::Red, 20, 20);
    const int32_t nuke = ship(Typ::NuclearMissile, Own::Red, 20, 20);
    w.start();
    // The sub carries one tactical and one nuclear missile, and the nuclear one sends it toward
    // the enemy capital.
    piece(sub).Cry = "A" + cargoEntry(tactical) + cargoEntry(nuke);
    piece(tactical).Cry = "B";
    piece(nuke).Cry = "B";

    AiUnitNukeSubP(sub);

    EXPECT_EQ(piece(sub).Mis, Mis::Waiting);
    EXPECT_EQ(piece(sub).Ord, Ord::Destination);
    EXPECT_EQ(piece(sub).Hnt, greenCapital);
    EXPECT_EQ(piece(piece(sub).Des).Typ, Typ::Water);
    // The capital is at row 2 and the first water is on row 6, 4 rows south, so Des must be a
    // water square 4 from the capital.
    EXPECT_EQ(CheckDistanceF(greenCapital, piece(sub).Des), 4) << "the nearest water to the capital";
}

TEST_F(FleetWorld, EmptyIcbmSubWaitsInPortOrSailsHome)
{
    // This sub sits on the Red port's square, while the other one is out at sea.
    const int32_t docked = ship(Typ::IcbmSub, Own::Red, 5, 28);
    const int32_t atSea = ship(Typ::IcbmSub, Own::Red, 15, 20);
    w.start();
    piece(docked).Cry = "A";
    piece(atSea).Cry = "A";

    AiUnitNukeSubP(docked);
    AiUnitNukeSubP(atSea);

    EXPECT_EQ(piece(docked).Mis, Mis::Waiting);
    EXPECT_EQ(piece(docked).Ord, Ord::None);
    EXPECT_EQ(piece(atSea).Mis, Mis::None);
    EXPECT_EQ(piece(atSea).Ord, Ord::Destination);
    EXPECT_EQ(piece(atSea).Des, piece(redPort).Loc);
}

TEST_F(FleetWorld, IcbmSubWithTacticalMissilesFollowsItsLeaderOrPatrols)
{
    const int32_t leader = ship(Typ::Battleship, Own::Red, 20, 10);
    const int32_t sub = ship(Typ::IcbmSub, Own::Red, 15, 15);
    const int32_t tactical = ship(Typ::TacticalMissile, Own::Red, 15, 15);
    w.start();
    piece(sub).Cry = "A" + cargoEntry(tactical);
    piece(tactical).Cry = "B";
    piece(sub).Pat = leader;

    AiUnitNukeSubP(sub);
    EXPECT_EQ(piece(sub).Des, piece(leader).Loc);

    piece(sub).Pat = 0;
    AiUnitNukeSubP(sub);
    ASSERT_GT(piece(sub).Des, 0);
    EXPECT_EQ(CheckDistanceF(sub, piece(sub).Des), 4);
}

TEST_F(FleetWorld, ShipsBelowTheirRepairLineGoToPort)
{
    struct Case {
        uint8_t type;
        int16_t strength;
        bool repairs;
    };
    // Repair lines: a Battleship goes to port at strength 23 but not at 24, and a Carrier at 4 but
    // not at 5.
    for (const Case c : {Case{Typ::Battleship, 23, true}, Case{Typ::Battleship, 24, false},
                         Case{Typ::AircraftCarrier, 4, true}, Case{Typ::AircraftCarrier, 5, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 5, 30);
        fresh.city(Own::Green, 2, 2);
        const int32_t port = fresh.city(Own::Red, 5, 28);
        const int32_t leader = ship(Typ::Battleship, Own::Red, 25, 10);
        const int32_t s = ship(c.type, Own::Red, 15, 20);
        fresh.start();
        piece(s).Pat = leader;
        piece(s).Str = c.strength;

        if (c.type == Typ::Battleship)
            AiUnitBattleshipP(s);
        else
            AiUnitCarrierP(s);

        // A repair counts only with both the Repair mission and the Red port as destination.
        EXPECT_EQ(piece(s).Mis == Mis::Repair && piece(s).Des == piece(port).Loc, c.repairs)
            << int{c.type} << " at strength " << c.strength;
    }
}
