/*
 * Checks the land behaviours for Infantry, Lite Tanks, Heavy Tanks and Artillery. It covers which
 * enemy types each one hunts within the search radius of 3 and the strength below which each type
 * goes home for repair. It also covers when a Hull-Up Infantry leaves its Transport, and where
 * Artillery moves to shoot from exactly 2 squares. callBehaviour sends each unit to the function
 * for its type. Most tables build a fresh world per row, place pieces, start it, call one
 * behaviour and compare mission, orders, target and destination.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Places a Red unit with the full speed GetMaxSpeedF gives its type.
int32_t redUnit(World& w, uint8_t type, int16_t row, int16_t column)
{
    const int32_t u = w.unit(type, Own::Red, row, column);
    piece(u).Spd = GetMaxSpeedF(0, type);
    return u;
}

// Any type that is not Infantry, Lite Tank or Heavy Tank goes to the Artillery behaviour.
void callBehaviour(int32_t unit)
{
    switch (piece(unit).Typ) {
    case Typ::Infantry:
        AiUnitInfantryP(unit);
        break;
    case Typ::LiteTank:
        AiUnitLiteTankP(unit);
        break;
    case Typ::HeavyTank:
        AiUnitHeavyTankP(unit);
        break;
    default:
        AiUnitArtilleryP(unit);
    }
}

// An Infantry riding a Red Transport at (10, 9), on its way to a Green city.
struct Carried {
    int32_t city, transport, infantry;
};

// Builds the Green city, the carrying Transport and the Infantry aboard it. It sets the Infantry
// to Hull-Up with the city as both target and destination, then starts the world; callers change
// the pieces only after that.
Carried infantryAboard(World& w, int16_t cityColumn)
{
    Carried c{};
    c.city = w.city(Own::Green, 10, cityColumn);
    w.city(Own::Red, 28, 28);
    c.transport = redUnit(w, Typ::Transport, 10, 9);
    c.infantry = redUnit(w, Typ::Infantry, 10, 9);
    piece(c.transport).Cry = "A" + cargoEntry(c.infantry);
    PieceInfo& i = piece(c.infantry);
    i.Cry = "B";
    i.Mis = Mis::HullUp;
    i.Ord = Ord::Destination;
    i.Hnt = c.city;
    i.Des = piece(c.city).Loc;
    w.start();
    return c;
}

// All land, Red's capital far to the south-east to go home to for repair.
class LandWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t redCity = 0;
    const NewLogLines logged;
    void SetUp() override
    {
        w.land(1, 1, 30, 30);
        gintAiSearchRadius = 3;
    }
    void TearDown() override { EXPECT_TRUE(logged().empty()); }
    // Cities first: the array keeps them ahead of the units.
    void redHome() { redCity = w.city(Own::Red, 25, 25); }
};

} // namespace

TEST(HullUpInfantry, LeavesItsCarrierOnlyWhenTheCityIsWithinTodaysMarch)
{
    struct Row {
        const char* name;
        int16_t cityColumn;
        int16_t movement;
        bool islandCity;
        bool noTarget;
        uint8_t mission;
    };
    // A city at column 11 is 2 squares from the Transport at column 9, and one at column 10 is
    // adjacent to it.
    for (const Row r : {Row{"two squares off with 1 movement stays aboard", 11, 1, false, false, Mis::HullUp},
                        Row{"two squares off with 2 movement goes for it", 11, 2, false, false, Mis::Hunt},
                        Row{"two squares off across water stays aboard", 11, 2, true, false, Mis::HullUp},
                        Row{"beside a city with no land around it still goes", 10, 1, true, false, Mis::Hunt},
                        Row{"with no city named it stays aboard", 11, 2, false, true, Mis::HullUp}}) {
        World w(30, 30);
        // An island city makes only its own square land; otherwise land runs from column 10 east,
        // leaving the Transport's column 9 as water.
        if (r.islandCity)
            w.land(10, r.cityColumn, 10, r.cityColumn);
        else
            w.land(1, 10, 30, 30);
        const Carried c = infantryAboard(w, r.cityColumn);
        PieceInfo& i = piece(c.infantry);
        i.Spd = r.movement;
        if (r.noTarget)
            i.Hnt = 0;

        AiUnitInfantryP(c.infantry);

        EXPECT_EQ(i.Mis, r.mission) << r.name;
        EXPECT_EQ(i.Ord, Ord::Destination) << r.name;
        EXPECT_EQ(i.Des, piece(c.city).Loc) << r.name;
        EXPECT_EQ(i.Hnt, r.noTarget ? 0 : c.city) << r.name;
        // The Infantry stays marked as a rider in every case; the behaviour only sets orders.
        EXPECT_EQ(i.Cry, "B") << r.name << ": the behaviour moves nothing";
    }
}

TEST_F(LandWorld, HuntsTheNearestReachableEnemyOfItsTargetTypes)
{
    struct Row {
        const char* name;
        uint8_t hunter;
        uint8_t prey;
        int16_t preyRow;
        bool hunted;
    };
    // Prey on row 12 is 2 squares from the hunter on row 10; prey on row 14 is 4 squares off,
    // beyond the radius of 3.
    for (const Row r : {Row{"Heavy Tank hunts a Transport Chopper", Typ::HeavyTank, Typ::TransportChopper, 12, true},
                        Row{"Lite Tank ignores a Transport Chopper", Typ::LiteTank, Typ::TransportChopper, 12, false},
                        Row{"Lite Tank hunts Artillery", Typ::LiteTank, Typ::Artillery, 12, true},
                        Row{"Infantry ignores Artillery", Typ::Infantry, Typ::Artillery, 12, false},
                        Row{"Infantry hunts a Spy when no soldier is near", Typ::Infantry, Typ::Spy, 12, true},
                        Row{"Lite Tank sees no further than the radius", Typ::LiteTank, Typ::Infantry, 14, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 30, 30);
        const int32_t hunter = redUnit(fresh, r.hunter, 10, 10);
        const int32_t prey = fresh.unit(r.prey, Own::Green, r.preyRow, 10);
        fresh.start();

        callBehaviour(hunter);

        const PieceInfo& h = piece(hunter);
        EXPECT_EQ(h.Mis, r.hunted ? Mis::Hunt : Mis::None) << r.name;
        EXPECT_EQ(h.Hnt, r.hunted ? prey : 0) << r.name;
        EXPECT_EQ(h.Ord, r.hunted ? Ord::Destination : Ord::None) << r.name;
        if (r.hunted) {
            EXPECT_EQ(h.Des, piece(prey).Loc) << r.name;
        }
    }
}

TEST_F(LandWorld, LiteTankTakesTheNearerOfTwoTargets)
{
    const int32_t tank = redUnit(w, Typ::LiteTank, 10, 10);
    // The Heavy Tank is 2 rows north and the Infantry is a diagonal neighbour, so the Infantry is
    // the nearer target.
    w.unit(Typ::HeavyTank, Own::Green, 8, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 11, 11);
    w.start();

    AiUnitLiteTankP(tank);

    EXPECT_EQ(piece(tank).Hnt, infantry);
    EXPECT_EQ(piece(tank).Des, piece(infantry).Loc);
}

TEST_F(LandWorld, InfantryPrefersASoldierFurtherOffToANearSpy)
{
    const int32_t infantry = redUnit(w, Typ::Infantry, 10, 10);
    // The Spy is 1 square off and the Engineer 3, yet the soldier wins.
    w.unit(Typ::Spy, Own::Green, 11, 10);
    const int32_t engineer = w.unit(Typ::Engineer, Own::Green, 13, 10);
    w.start();

    AiUnitInfantryP(infantry);

    EXPECT_EQ(piece(infantry).Hnt, engineer);
}

TEST_F(LandWorld, AUnitWithStandingOrdersOrRidingWithoutATargetNeitherHuntsNorRepairs)
{
    redHome();
    const int32_t hunting = redUnit(w, Typ::LiteTank, 10, 10);
    const int32_t riding = redUnit(w, Typ::LiteTank, 20, 10);
    w.unit(Typ::Infantry, Own::Green, 11, 10);
    w.unit(Typ::Infantry, Own::Green, 21, 10);
    w.start();
    // One tank has a Hunt mission with no target and the other is marked as riding. Each has an
    // enemy beside it and, at strength 1, is below the Lite Tank repair line, so any change would
    // show.
    piece(hunting).Mis = Mis::Hunt;
    piece(hunting).Hnt = 0;
    piece(riding).Cry = "B";
    for (int32_t tank : {hunting, riding}) {
        piece(tank).Str = 1;
        const PieceInfo before = piece(tank);

        AiUnitLiteTankP(tank);

        // The whole piece must match its copy taken before the call.
        EXPECT_EQ(piece(tank), before);
    }
}

TEST_F(LandWorld, ADamagedUnitWithNothingToHuntGoesForRepairBelowItsTypesThreshold)
{
    struct Row {
        uint8_t type;
        int16_t strength;
        bool repairs;
    };
    // Repair lines: Heavy Tank at 5, Lite Tank at 3, Infantry at 1; one point more means no
    // repair.
    for (const Row r : {Row{Typ::HeavyTank, 5, true}, Row{Typ::HeavyTank, 6, false}, Row{Typ::LiteTank, 3, true},
                        Row{Typ::LiteTank, 4, false}, Row{Typ::Infantry, 1, true}, Row{Typ::Infantry, 2, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 30, 30);
        const int32_t home = fresh.city(Own::Red, 25, 25);
        const int32_t u = redUnit(fresh, r.type, 10, 10);
        piece(u).Str = r.strength;
        fresh.start();

        callBehaviour(u);

        EXPECT_EQ(piece(u).Mis, r.repairs ? Mis::Repair : Mis::None) << int(r.type) << " at " << r.strength;
        // A unit that does not repair keeps a destination of 0, since nothing is in range to hunt.
        EXPECT_EQ(piece(u).Des, r.repairs ? piece(home).Loc : 0) << int(r.type) << " at " << r.strength;
    }
}

TEST(ArtilleryAtRange, ShootsAtWhatStandsExactlyTwoSquaresOffByPriority)
{
    struct Placed {
        uint8_t type;
        int16_t row, column;
    };
    struct Row {
        const char* name;
        std::vector<Placed> cities; // placed first
        std::vector<Placed> units;
        size_t expected; // index into cities then units
        bool carried;
    };
    // Each row lists the expected target as an index into the cities and then the units, in the
    // order they are placed.
    const std::vector<Row> rows = {
        {"a Patriot before an Infantry", {}, {{Typ::Infantry, 8, 10}, {Typ::Patriot, 12, 12}}, 1, false},
        {"a city before a Patriot", {{Typ::City, 12, 8}}, {{Typ::Patriot, 8, 8}}, 0, false},
        {"a Fighter at range before an adjacent Infantry", {}, {{Typ::Infantry, 9, 10}, {Typ::Fighter, 12, 11}}, 1,
         false},
        {"aboard a transport it still shoots", {}, {{Typ::LiteTank, 8, 12}}, 0, true},
    };
    for (const Row& r : rows) {
        World w(30, 30);
        w.land(1, 1, 30, 30);
        gintAiSearchRadius = 3;
        // The leading 0 shifts every placed piece up by one slot, hence expected + 1 below.
        std::vector<int32_t> placed{0};
        for (const Placed& p : r.cities)
            placed.push_back(w.city(Own::Green, p.row, p.column));
        const int32_t gun = redUnit(w, Typ::Artillery, 10, 10);
        for (const Placed& p : r.units)
            placed.push_back(w.unit(p.type, Own::Green, p.row, p.column));
        w.start();
        // A "B" cargo mark makes the gun a rider; it must still fire.
        if (r.carried)
            piece(gun).Cry = "B";

        AiUnitArtilleryP(gun);

        EXPECT_EQ(piece(gun).Mis, Mis::Hunt) << r.name;
        EXPECT_EQ(piece(gun).Hnt, placed.at(r.expected + 1)) << r.name;
        EXPECT_EQ(piece(gun).Des, piece(placed.at(r.expected + 1)).Loc) << r.name;
    }
}

TEST(ArtilleryNearACity, StepsBackToRangeOrGoesForACityFurtherOut)
{
    for (const bool blocked : {false, true}) {
        World w(30, 30);
        w.land(1, 1, 30, 30);
        gintAiSearchRadius = 3;
        // The near city is adjacent to the gun at (10,11); the far one is 4 rows south and 3
        // columns west of it.
        const int32_t near = w.city(Own::Green, 10, 10);
        const int32_t far = w.city(Own::Green, 14, 11);
        const int32_t gun = redUnit(w, Typ::Artillery, 10, 11);
        if (blocked)
            // Every square beside the gun two squares from the near city is taken.
            for (int16_t row : {9, 10, 11})
                redUnit(w, Typ::Infantry, row, 12);
        w.start();

        AiUnitArtilleryP(gun);

        const PieceInfo& g = piece(gun);
        EXPECT_EQ(g.Ord, Ord::Destination);
        if (!blocked) {
            EXPECT_EQ(g.Mis, Mis::None);
            EXPECT_EQ(g.Hnt, 0);
            // (9,12) comes first because squares are searched row by row from the top.
            EXPECT_EQ(g.Des, w.square(9, 12)) << "the first free land square at range, row by row";
            EXPECT_EQ(CheckDistanceF(g.Des, near), 2);
        } else {
            EXPECT_EQ(g.Mis, Mis::Hunt);
            EXPECT_EQ(g.Hnt, far);
        }
    }
}

TEST(ArtilleryIdle, RepairsWhenHurtAndOffItsCarrierElseGuardsItsCity)
{
    struct Row {
        const char* name;
        int16_t strength;
        bool carried;
        bool guards;
        uint8_t mission;
        uint8_t orders;
    };
    for (const Row r : {Row{"hurt goes for repair", 2, false, true, Mis::Repair, Ord::Destination},
                        Row{"hurt aboard a carrier guards instead", 2, true, true, Mis::None, Ord::Destination},
                        Row{"whole with a city to guard takes a post beside it", 3, false, true, Mis::None,
                            Ord::Destination},
                        Row{"whole with no city to guard does nothing", 3, false, false, Mis::None, Ord::None}}) {
        World w(30, 30);
        w.land(1, 1, 30, 30);
        gintAiSearchRadius = 3;
        const int32_t home = w.city(Own::Red, 20, 20);
        const int32_t gun = redUnit(w, Typ::Artillery, 10, 10);
        w.start();
        piece(gun).Str = r.strength;
        // Pat holds the city to guard, or 0 for none.
        piece(gun).Pat = r.guards ? home : 0;
        if (r.carried)
            piece(gun).Cry = "B";

        AiUnitArtilleryP(gun);

        const PieceInfo& g = piece(gun);
        EXPECT_EQ(g.Mis, r.mission) << r.name;
        EXPECT_EQ(g.Ord, r.orders) << r.name;
        if (r.mission == Mis::Repair)
            EXPECT_EQ(g.Des, piece(home).Loc) << r.name;
        else if (r.orders == Ord::Destination) {
            // A guard post is an empty square adjacent to the gun.
            EXPECT_EQ(CheckDistanceF(gun, g.Des), 1) << r.name;
            EXPECT_EQ(piece(g.Des).OcT, OcT::Empty) << r.name;
        }
    }
}
