/*
 * Checks the computer's air behaviours for Bombers, Fighters and Heavy Bombers on a 30 by 30
 * all-land map. Each test places Red planes with chosen fuel and starts the world. It then calls
 * one behaviour and reads the mission, orders, target (Hnt), home (Pat) and destination (Des) that
 * the behaviour left on the piece. SetUp resets the search radius, cost factor and attacking-sub
 * lists before every test, so each behaviour starts from the same shared state.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "model/geometry.h"
#include "model/money.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// All land, Green's capital in the north-west corner; the computer's home
// city at (15, 5) and a second city of its own at (15, 23).
class AirWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t greenCapital = 0, home = 0, eastCity = 0;
    void SetUp() override
    {
        w.land(1, 1, 30, 30);
        greenCapital = w.city(Own::Green, 1, 1);
        home = w.city(Own::Red, 15, 5);
        eastCity = w.city(Own::Red, 15, 23);
        // A radius of 3 also sets the Fighter's reach in these tests: twice the radius is 6
        // squares.
        gintAiSearchRadius = 3;
        gsngCpuCostFactor = 1.0f;
        // One slot in each list and a count of zero, so no attacking subs are recorded.
        glngAttackingSubs.assign(1, 0);
        glngAttackingSubSquares.assign(1, 0);
        gintAttackingSubCount = 0;
    }
    // Creates a Red plane with the full speed its type gets from GetMaxSpeedF and the fuel given
    // by the caller.
    int32_t plane(uint8_t type, int16_t row, int16_t column, int16_t fuel)
    {
        const int32_t p = w.unit(type, Own::Red, row, column);
        piece(p).Spd = GetMaxSpeedF(0, type);
        piece(p).Fue = fuel;
        return p;
    }
};

} // namespace

// The tank 10 squares off stands 3 squares from a computer city: a threat,
// but only within reach of a Bomber with more than 10 fuel. With exactly 10
// the Bomber heads home 5 squares behind it.
TEST_F(AirWorld, BomberIgnoresATankExactlyAtItsFuelDistance)
{
    const int32_t bomber = plane(Typ::Bomber, 15, 10, 10);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 15, 20);
    w.start();
    // Guards the premise: the tank at column 20 minus the bomber at column 10 gives exactly 10,
    // equal to the fuel.
    ASSERT_EQ(CheckDistanceF(bomber, tank), 10);

    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(bomber).Pat, home) << "the nearest computer city becomes its home";
    EXPECT_EQ(piece(bomber).Hnt, 0);
    EXPECT_EQ(piece(bomber).Mis, Mis::None);
    EXPECT_EQ(piece(bomber).Ord, Ord::Destination);
    EXPECT_EQ(piece(bomber).Des, piece(home).Loc);

    // One more unit of fuel puts the same tank inside reach, so the second call switches to
    // hunting it.
    piece(bomber).Fue = 11;
    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(bomber).Mis, Mis::Hunt);
    EXPECT_EQ(piece(bomber).Hnt, tank);
    EXPECT_EQ(piece(bomber).Des, piece(tank).Loc);
}

// Away from home with no computer city within its fuel, the last attack
// takes a target exactly at the fuel distance.
TEST_F(AirWorld, StrandedBomberTakesATankAtItsFuelDistanceAsItsLastAttack)
{
    // At (28,14) the bomber is at least 13 rows from either Red city, beyond its 10 fuel; the
    // soldier at (18,14) is exactly 10 rows off.
    const int32_t bomber = plane(Typ::Bomber, 28, 14, 10);
    const int32_t soldier = w.unit(Typ::Infantry, Own::Green, 18, 14);
    w.start();
    piece(bomber).Pat = home;

    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(bomber).Mis, Mis::Hunt);
    EXPECT_EQ(piece(bomber).Hnt, soldier);
}

TEST_F(AirWorld, FighterChasesEnemyPlanesABomberLeavesAlone)
{
    // Both planes start in the home city; the enemy Fighter is 5 rows north.
    const int32_t fighter = plane(Typ::Fighter, 15, 6, 20);
    const int32_t bomber = plane(Typ::Bomber, 15, 6, 20);
    const int32_t enemy = w.unit(Typ::Fighter, Own::Green, 10, 6);
    w.start();
    piece(fighter).Pat = home;
    piece(bomber).Pat = home;

    AiUnitFighterP(fighter);
    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(fighter).Hnt, enemy) << "5 squares: within twice the search radius";
    EXPECT_EQ(piece(fighter).Mis, Mis::Hunt);
    EXPECT_EQ(piece(bomber).Hnt, 0);
    EXPECT_EQ(piece(bomber).Des, piece(home).Loc) << "the Bomber flies home instead";
}

TEST_F(AirWorld, BomberAtHomeAtFullStrengthPatrolsHalfItsMovementAway)
{
    const int32_t bomber = plane(Typ::Bomber, 15, 5, 20);
    w.start();
    piece(bomber).Pat = home;

    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(bomber).Mis, Mis::None);
    EXPECT_EQ(piece(bomber).Ord, Ord::Destination);
    ASSERT_GT(piece(bomber).Des, 0);
    // The patrol point lies exactly half the bomber's movement away from it.
    EXPECT_EQ(CheckDistanceF(bomber, piece(bomber).Des), piece(bomber).Spd / 2);
}

TEST_F(AirWorld, HeavyBomberKeepsAHumanCityAndTurnsOnFootSoldiersWhenNoneIsLeft)
{
    const int32_t heavy = plane(Typ::HeavyBomber, 5, 5, 30);
    w.start();
    const int32_t target = greenCapital;
    // The target is set but the destination is cleared, so the behaviour must point Des at the
    // city again itself.
    piece(heavy).Hnt = target;
    piece(heavy).Des = 0;

    AiUnitHeavyBomberP(heavy);
    EXPECT_EQ(piece(heavy).Mis, Mis::Hunt);
    EXPECT_EQ(piece(heavy).Hnt, target);
    EXPECT_EQ(piece(heavy).Des, piece(target).Loc);

    const int32_t foot = w.unit(Typ::Engineer, Own::Green, 6, 6);
    // Once the capital is Red it is no longer a human city, which leaves the Engineer at (6,6) as
    // the only Green piece to turn on.
    piece(target).Own = Own::Red;
    AiUnitHeavyBomberP(heavy);
    EXPECT_EQ(piece(heavy).Hnt, foot) << "a city the computer took is given up";
}

TEST_F(AirWorld, HeavyBomberInACityWithNothingToDoStays)
{
    const int32_t heavy = plane(Typ::HeavyBomber, 15, 23, 30);
    w.start();
    // With the only Green city turned Red there is no human city left, and the Heavy Bomber
    // already sits in the east city.
    piece(greenCapital).Own = Own::Red;
    piece(heavy).Ord = Ord::None;
    piece(heavy).Des = 0;

    AiUnitHeavyBomberP(heavy);

    EXPECT_EQ(piece(heavy).Ord, Ord::None);
    EXPECT_EQ(piece(heavy).Des, 0);
}

// At home a Bomber below 3 strength mends in its city for the day.
TEST_F(AirWorld, WeakBomberAtHomeIsRepaired)
{
    const int32_t bomber = plane(Typ::Bomber, 15, 5, 20);
    w.start();
    piece(bomber).Pat = home;
    // A strength of 2 is below the line of 3; the expectations show one point restored and the
    // day's movement used up.
    piece(bomber).Str = 2;

    AiUnitBomberP(bomber);

    EXPECT_EQ(piece(bomber).Str, 3);
    EXPECT_EQ(piece(bomber).Spd, 0);
    EXPECT_NE(piece(bomber).Ord, Ord::Destination);
}
