/*
 * Checks how the computer's missiles pick targets on a 30 by 30 map that is land everywhere. Each
 * test lays out cities and units and calls AiUnitMissileP or AiUnitNukeP once or twice on one Red
 * missile. It then reads the target (Hnt), mission, order and destination the missile was left
 * with. SetUp sets the shared AI search radius to 3 and empties the attacking sub lists before
 * every test. Tests that compare several cases build a fresh World for each case with the
 * fixture's layout and call start before writing fields such as fuel, Val or Pat.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Land from (1, 1) to (30, 30); Green's capital far off in the south-east
// corner, Red's in the south-west.
class MissileWorld : public ::testing::Test {
protected:
    // 30 rows by 30 columns, addressed as (row, column) from 1; row 30 is the south edge and
    // column 1 the west.
    World w{30, 30};
    int32_t greenCapital = 0;
    void SetUp() override
    {
        w.land(1, 1, 30, 30);
        greenCapital = w.city(Own::Green, 30, 30);
        w.city(Own::Red, 30, 1);
        gintAiSearchRadius = 3;
        // Slot 0 of both lists stays 0 and real entries start at index 1, counted by
        // gintAttackingSubCount, so one zero entry with a count of 0 means no remembered subs.
        glngAttackingSubs.assign(1, 0);
        glngAttackingSubSquares.assign(1, 0);
        gintAttackingSubCount = 0;
    }
    // Places a Red missile with the speed GetMaxSpeedF gives its type and the given fuel, which is
    // what limits its reach in these tests.
    int32_t missile(uint8_t type, int16_t row, int16_t column, int16_t fuel)
    {
        const int32_t m = w.unit(type, Own::Red, row, column);
        piece(m).Spd = GetMaxSpeedF(0, type);
        piece(m).Fue = fuel;
        return m;
    }
    // Appends the sub's id and its current square together and raises the count, keeping the two
    // lists parallel with gintAttackingSubCount.
    void remember(int32_t sub)
    {
        glngAttackingSubs.push_back(sub);
        glngAttackingSubSquares.push_back(piece(sub).Loc);
        ++gintAttackingSubCount;
    }
};

} // namespace

// A city exactly at the missile's fuel is out of its reach; one square
// nearer, it is struck.
TEST_F(MissileWorld, TacticalMissileStrikesACityWithinItsFuelOnly)
{
    // With 24 fuel at (2, 2), the city lands at column 25 (23 squares off) or column 26 (24
    // squares off); only the first is expected to be hunted.
    for (int16_t distance : {23, 24}) {
        World fresh(30, 30);
        fresh.land(1, 1, 30, 30);
        fresh.city(Own::Green, 30, 30);
        const int32_t city = fresh.city(Own::Green, 2, 2 + distance);
        fresh.city(Own::Red, 30, 1);
        const int32_t m = fresh.unit(Typ::TacticalMissile, Own::Red, 2, 2);
        fresh.start();
        piece(m).Spd = GetMaxSpeedF(0, Typ::TacticalMissile);
        piece(m).Fue = 24;

        AiUnitMissileP(m);

        if (distance == 23) {
            EXPECT_EQ(piece(m).Mis, Mis::Hunt);
            EXPECT_EQ(piece(m).Hnt, city);
            // A strike shows as a hunt mission with a destination order on the city's own square.
            EXPECT_EQ(piece(m).Ord, Ord::Destination);
            EXPECT_EQ(piece(m).Des, piece(city).Loc);
        } else {
            EXPECT_EQ(piece(m).Hnt, 0) << "a city 24 squares off with 24 fuel";
            EXPECT_EQ(piece(m).Ord, Ord::None);
        }
    }
}

TEST_F(MissileWorld, TacticalMissileLeavesGuardedAndWorthlessCitiesAlone)
{
    struct Case {
        int16_t patriotColumn; // 0: no Patriot
        int16_t income;
        bool struck;
    };
    // The city at (5, 10) is 8 squares from the missile. A Green Patriot at column 12, 2 squares
    // from the city, is expected to save it, while one at column 13, 3 squares off, is not. A city
    // with income 0 is expected to be left alone even with no Patriot.
    for (const Case c : {Case{0, 150, true}, Case{12, 150, false}, Case{13, 150, true}, Case{0, 0, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 30, 30);
        fresh.city(Own::Green, 30, 30);
        const int32_t city = fresh.city(Own::Green, 5, 10);
        fresh.city(Own::Red, 30, 1);
        if (c.patriotColumn > 0)
            fresh.unit(Typ::Patriot, Own::Green, 5, c.patriotColumn);
        const int32_t m = fresh.unit(Typ::TacticalMissile, Own::Red, 5, 2);
        fresh.start();
        piece(m).Spd = GetMaxSpeedF(0, Typ::TacticalMissile);
        piece(m).Fue = 24;
        // Val is written after start and carries the case's income.
        piece(city).Val = c.income;

        AiUnitMissileP(m);

        EXPECT_EQ(piece(m).Hnt == city, c.struck) << "Patriot column " << c.patriotColumn << ", income " << c.income;
    }
}

TEST_F(MissileWorld, TacticalMissileSparesTheCapitalAndCitiesBesideIt)
{
    // (28, 28) is 2 squares from Green's capital at (30, 30) and 3 from the missile at (25, 25).
    // The test expects neither city to be chosen and the missile to be left with no order.
    const int32_t beside = w.city(Own::Green, 28, 28);
    const int32_t m = missile(Typ::TacticalMissile, 25, 25, 24);
    w.start();

    AiUnitMissileP(m);

    EXPECT_NE(piece(m).Hnt, beside);
    EXPECT_NE(piece(m).Hnt, greenCapital);
    EXPECT_EQ(piece(m).Ord, Ord::None);
}

TEST_F(MissileWorld, DefendingMissileSkipsCitiesAndTakesTheLastRememberedIcbmSubInRange)
{
    const int32_t city = w.city(Own::Green, 5, 8);
    const int32_t m = missile(Typ::TacticalMissile, 5, 5, 24);
    // Both subs are 4 squares from the missile: (1, 5) is 4 rows off, and (1, 8) is 4 rows and 3
    // columns off, so the distance alone cannot settle the choice.
    const int32_t first = w.unit(Typ::IcbmSub, Own::Green, 1, 5);
    const int32_t second = w.unit(Typ::IcbmSub, Own::Green, 1, 8);
    w.start();
    // Pat names the Green city at (5, 8), only 3 squares off, which the test message calls
    // defending a city; that city is expected to be skipped.
    piece(m).Pat = city;
    // The remember order decides the tie: the sub listed second is expected.
    remember(first);
    remember(second);

    AiUnitMissileP(m);

    EXPECT_EQ(piece(m).Hnt, second) << "a missile defending a city strikes no city; the later listed sub wins";
    EXPECT_EQ(piece(m).Des, piece(second).Loc);
}

TEST_F(MissileWorld, TacticalMissileHuntsATankNotASpy)
{
    // With fuel 2, the Spy at (5, 6) is 1 square off and the tank at (7, 7) is 2; the nearer Spy
    // is expected to be passed over.
    const int32_t m = missile(Typ::TacticalMissile, 5, 5, 2);
    w.unit(Typ::Spy, Own::Green, 5, 6);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 7, 7);
    w.start();

    AiUnitMissileP(m);

    EXPECT_EQ(piece(m).Hnt, tank);
    EXPECT_EQ(piece(m).Mis, Mis::Hunt);
}

TEST_F(MissileWorld, CarriedNukeWaitsForACityNextToItAndTakesTheLastListed)
{
    const int32_t upper = w.city(Own::Green, 4, 6);
    const int32_t lower = w.city(Own::Green, 6, 4);
    // The Red sub at (5, 5) carries the nuke. Green's cities at (4, 6) and (6, 4) both touch its
    // square, and lower, made second, is the expected pick.
    const int32_t ship = w.unit(Typ::IcbmSub, Own::Red, 5, 5);
    const int32_t nuke = missile(Typ::NuclearMissile, 5, 5, 33);
    // A second loaded sub at (15, 15) has no city within a square, so its nuke is expected to
    // choose nothing.
    const int32_t lonely = w.unit(Typ::IcbmSub, Own::Red, 15, 15);
    const int32_t idle = missile(Typ::NuclearMissile, 15, 15, 33);
    w.start();
    // Cargo is wired by hand: the container's Cry is "A" followed by the rider's cargoEntry, and
    // the rider's Cry is "B".
    piece(ship).Cry = "A" + cargoEntry(nuke);
    piece(nuke).Cry = "B";
    piece(lonely).Cry = "A" + cargoEntry(idle);
    piece(idle).Cry = "B";

    AiUnitNukeP(nuke);
    AiUnitNukeP(idle);

    EXPECT_EQ(piece(nuke).Hnt, lower);
    EXPECT_NE(piece(nuke).Hnt, upper);
    EXPECT_EQ(piece(nuke).Ord, Ord::Destination);
    EXPECT_EQ(piece(idle).Hnt, 0);
    EXPECT_EQ(piece(idle).Ord, Ord::None);
}

TEST_F(MissileWorld, FreeNukeKeepsAHumanTargetAndRetargetsOnceTheComputerTookIt)
{
    const int32_t kept = w.city(Own::Green, 10, 10);
    const int32_t taken = w.city(Own::Red, 12, 12);
    const int32_t m = missile(Typ::NuclearMissile, 5, 5, 33);
    w.start();
    // Hnt names a live Green city and Des is set to 77 at random, so any rewrite of Des by the
    // call would show.
    piece(m).Hnt = kept;
    piece(m).Des = 77;

    AiUnitNukeP(m);
    EXPECT_EQ(piece(m).Des, 77) << "a live human target is kept as it stands";

    // Pointing the nuke at a Red city forces a new choice, expected to fall on one of Green's two
    // cities.
    piece(m).Hnt = taken;
    AiUnitNukeP(m);
    EXPECT_EQ(piece(m).Mis, Mis::Hunt);
    ASSERT_TRUE(piece(m).Hnt == kept || piece(m).Hnt == greenCapital) << piece(m).Hnt;
    EXPECT_EQ(piece(m).Des, piece(piece(m).Hnt).Loc);
}
