/*
 * Table-driven checks of the per-type rule getters and of GatherPieceDataP, which copies one
 * piece's rules into globals. The fixture uses a 10 × 10 map, so the 100 squares take indexes 1 to
 * 100. Tests then place records from 101 on and set 101 and 102 as the capitals. Some getters take
 * an index, a type, or both; when a type is given it wins over the record's type.
 */
#include "model/error_log.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 10 world whose pieces 101 on are placed by each test; the capitals
// are the first two cities.
class RuleTables : public ::testing::Test {
protected:
    World world{10, 10};

    void SetUp() override
    {
        glngGreenCapital = 101;
        glngRedCapital = 102;
    }

    // Writes only the type, the orders and the alive flag into the record at index, and returns
    // that index so calls can be nested.
    int32_t place(int32_t index, uint8_t type, uint8_t orders = Ord::None)
    {
        piece(index).Typ = type;
        piece(index).Ord = orders;
        piece(index).Alv = true;
        return index;
    }
};

// Each row is checked both through a placed piece and through the type argument. Types 0, 35 and
// 200 have no row and get zero stats with weight 1.
TEST_F(RuleTables, EveryTypeRow)
{
    // Typ, Str, Spd, GetMaxFuelF, Cost, Wt F, Wt P, Cap M, Cap C: the getters'
    // own values, disagreements included (carrier 10/12, nuclear 2/3).
    struct Row {
        uint8_t typ;
        uint8_t str, spd, fuel;
        int16_t cost;
        uint8_t wtF, wtP, capM, capC;
    };
    const Row rows[] = {
        {1, 2, 2, 0, 450, 1, 1, 0, 0},       {2, 2, 2, 0, 550, 1, 1, 0, 0},
        {3, 2, 2, 0, 450, 1, 1, 0, 0},       {4, 3, 4, 0, 810, 2, 2, 0, 0},
        {5, 4, 4, 0, 810, 2, 2, 0, 0},       {6, 6, 4, 0, 1150, 4, 4, 0, 0},
        {7, 3, 9, 27, 925, 1, 1, 0, 0},      {8, 3, 8, 24, 925, 2, 2, 0, 0},
        {9, 3, 7, 35, 925, 14, 14, 0, 0},    {10, 3, 7, 14, 1800, 1, 1, 3, 3},
        {11, 3, 7, 21, 925, 1, 1, 0, 0},     {12, 1, 8, 24, 1200, 1, 1, 0, 0},
        {13, 1, 11, 33, 2200, 2, 3, 0, 0},   {14, 12, 6, 0, 1600, 1, 1, 0, 0},
        {15, 7, 4, 0, 1800, 1, 1, 0, 0},     {16, 7, 4, 0, 1000, 1, 1, 8, 8},
        {17, 14, 5, 0, 2000, 1, 1, 16, 16},  {18, 18, 4, 0, 2400, 1, 1, 0, 0},
        {19, 18, 4, 0, 2900, 1, 1, 10, 12},  {20, 24, 4, 0, 3400, 1, 1, 0, 0},
        {21, 7, 4, 0, 2000, 1, 1, 6, 6},     {22, 1, 0, 0, 250, 1, 1, 0, 0},
        {23, 10, 0, 0, 0, 1, 1, 0, 0},       {24, 10, 0, 0, 0, 1, 1, 48, 48},
        {25, 10, 0, 0, 0, 1, 1, 0, 0},       {26, 10, 0, 0, 0, 1, 1, 0, 0},
        {27, 5, 0, 0, 0, 1, 1, 0, 0},        {28, 0, 0, 0, 0, 1, 1, 0, 0},
        {35, 0, 0, 0, 0, 1, 1, 0, 0},        {0, 0, 0, 0, 0, 1, 1, 0, 0},
        {200, 0, 0, 0, 0, 1, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << int{r.typ});
        const int32_t p = place(150, r.typ);
        EXPECT_EQ(GetMaxStrengthF(p), r.str);
        EXPECT_EQ(GetMaxStrengthF(0, r.typ), r.str);
        EXPECT_EQ(GetMaxSpeedF(p), r.spd);
        EXPECT_EQ(GetMaxFuelF(p), r.fuel);
        EXPECT_EQ(GetCostF(p), r.cost);
        EXPECT_EQ(GetWeightF(r.typ), r.wtF);
        // GetUnitWeightP returns nothing and leaves its result in gbytUnitWeight. For type 13 it
        // gives 3, while GetWeightF gives 2.
        GetUnitWeightP(p);
        EXPECT_EQ(gbytUnitWeight, r.wtP);
        EXPECT_EQ(GetMaxCapacityF(r.typ), r.capM);
        EXPECT_EQ(GetCarryingCapacityF(p), r.capC);
        EXPECT_EQ(GetCarryingCapacityF(0, r.typ), r.capC);
    }
}

// GatherPieceDataP puts range, speed, fuel, damage, strength, sounds and name into globals for the
// piece at the index.
TEST_F(RuleTables, GatherPieceDataRows)
{
    struct Row {
        uint8_t typ;
        uint8_t range, speed, fuel, damage, strength;
        int16_t moveSound, attackSound;
        const char* name;
    };
    const Row rows[] = {
        {1, 1, 2, 1, 2, 2, 17, 27, "Infantry"},
        {3, 1, 2, 1, 1, 2, 18, 28, "Spy"},
        {4, 2, 4, 1, 2, 3, 20, 29, "Artillery"},
        {11, 1, 7, 21, 2, 3, 22, 35, "Appache'"},
        {12, 1, 8, 24, 6, 1, 23, 43, "Tactical Missile"},
        {13, 1, 11, 33, 24, 1, 23, 40, "Nuclear Missile"},
        {18, 1, 4, 1, 3, 18, 19, 38, "Cruiser"},
        {20, 2, 4, 1, 4, 24, 19, 38, "Battleship"},
        {21, 1, 4, 1, 2, 7, 25, 36, "ICBM Sub"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GatherPieceDataP(place(150, r.typ));
        EXPECT_EQ(gbytRange, r.range);
        EXPECT_EQ(gbytMaxSpeed, r.speed);
        EXPECT_EQ(gbytMaxFuel, r.fuel);
        EXPECT_EQ(gbytDamage, r.damage);
        EXPECT_EQ(gbytMaxStrength, r.strength);
        EXPECT_EQ(gintMoveSound, r.moveSound);
        EXPECT_EQ(gintAttackSound, r.attackSound);
        EXPECT_EQ(gstrUnitTypeName, r.name);
    }
}

// A Fighter is gathered first so the test can show that mines, cities and structures leave
// gintMoveSound at its value of 21. They set speed 0 and fuel 1, plus their own strength, damage
// and attack sound.
TEST_F(RuleTables, MinesCitiesAndStructuresKeepTheMoveSound)
{
    struct Row {
        uint8_t typ;
        uint8_t strength, damage;
        int16_t attackSound;
        const char* name;
    };
    const Row rows[] = {
        {22, 1, 6, 37, "Mine"},       {23, 10, 2, 39, "City"},   {24, 10, 2, 39, "Air Base"},
        {25, 10, 2, 39, "Oil Rig"},   {26, 10, 2, 39, "Patriot"}, {27, 5, 2, 39, "Neutral City"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GatherPieceDataP(place(150, Typ::Fighter));
        GatherPieceDataP(place(151, r.typ));
        EXPECT_EQ(gintMoveSound, 21) << "the Fighter's";
        EXPECT_EQ(gbytMaxSpeed, 0);
        EXPECT_EQ(gbytMaxFuel, 1);
        EXPECT_EQ(gbytRange, 1);
        EXPECT_EQ(gbytMaxStrength, r.strength);
        EXPECT_EQ(gbytDamage, r.damage);
        EXPECT_EQ(gintAttackSound, r.attackSound);
        EXPECT_EQ(gstrUnitTypeName, r.name);
    }
}

// Index 5 is a map square. For any terrain type, even 0 or 99, gathering changes nothing, and
// every global keeps the Battleship's values from the first call.
TEST_F(RuleTables, TerrainGathersOnlyTheDefaults)
{
    GatherPieceDataP(place(150, Typ::Battleship));
    for (uint8_t terrain : {Typ::Clear, Typ::Water, Typ::Border, uint8_t{0}, uint8_t{99}}) {
        SCOPED_TRACE(int{terrain});
        piece(5).Typ = terrain;
        GatherPieceDataP(5);
        EXPECT_EQ(gbytRange, 1);
        EXPECT_EQ(gbytMaxSpeed, 4);
        EXPECT_EQ(gbytMaxFuel, 1);
        EXPECT_EQ(gbytDamage, 2);
        EXPECT_EQ(gbytMaxStrength, 3);
        EXPECT_EQ(gstrUnitTypeName, "Battleship");
        EXPECT_EQ(gintMoveSound, 19);
        EXPECT_EQ(gintAttackSound, 38);
    }
}

// A City at the capital indexes 101 or 102 has strength 20, and any other city has 10. The index
// decides even when type 23 is passed, and type 0 paired with index 0 gives 10. Gathering drops a
// bombed capital to 10, while the getter stays at 20.
TEST_F(RuleTables, CapitalIsWorthTwentyUnlessBombedWhenGathered)
{
    const int32_t green = place(glngGreenCapital, Typ::City);
    const int32_t red = place(glngRedCapital, Typ::City);
    const int32_t other = place(103, Typ::City);
    EXPECT_EQ(GetMaxStrengthF(green), 20);
    EXPECT_EQ(GetMaxStrengthF(red), 20);
    EXPECT_EQ(GetMaxStrengthF(red, 23), 20) << "the index is tested even when the type is given";
    EXPECT_EQ(GetMaxStrengthF(other), 10);
    EXPECT_EQ(GetMaxStrengthF(0, 23), 10);
    EXPECT_EQ(GetMaxStrengthF(green, Typ::LiteTank), 4);

    GatherPieceDataP(green);
    EXPECT_EQ(gbytMaxStrength, 20);
    piece(green).Ord = Ord::Bombed;
    GatherPieceDataP(green);
    EXPECT_EQ(gbytMaxStrength, 10) << "a bombed capital gathers as a city";
    EXPECT_EQ(GetMaxStrengthF(green), 20) << "the getter ignores the orders";
}

TEST_F(RuleTables, GivenTypeOverridesTheRecordAsANumber)
{
    const int32_t p = place(150, Typ::Infantry);
    EXPECT_EQ(GetMaxSpeedF(p, Typ::Fighter), 9);
    // The Infantry record is overridden, so the carrier's capacity of 12 comes back.
    EXPECT_EQ(GetCarryingCapacityF(p, Typ::AircraftCarrier), 12);
    // 279 is not 23 in any width: it has no row.
    EXPECT_EQ(GetMaxStrengthF(0, 279), 0);
}

// Terrain 30 costs 2 to enter and 35 costs 0. Every other value, including the unit types and 255,
// costs 1.
TEST_F(RuleTables, TerrainMoveCosts)
{
    const struct {
        uint8_t terrain, cost;
    } rows[] = {{28, 1}, {29, 1}, {30, 2}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 0},
                {0, 1},  {1, 1},  {27, 1}, {36, 1}, {255, 1}};
    for (const auto& r : rows)
        EXPECT_EQ(GetTerrainMoveCostF(r.terrain), r.cost) << "terrain " << int{r.terrain};
}

// An index past the bound makes each getter return 0 and log "Subscript out of range" under its
// own name. GetUnitWeightP instead resets the weight to 1 and logs nothing.
TEST_F(RuleTables, PieceOutsideTheArrayIsReportedUnderTheGettersName)
{
    const NewLogLines logged;
    const int32_t outside = glngGpieceUpperBound + 1;
    EXPECT_EQ(GetMaxStrengthF(outside), 0);
    EXPECT_EQ(GetCostF(outside), 0);
    const auto log = logged();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("~GetMaxStrengthF~Subscript out of range~"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("~GetCostF~Subscript out of range~"), std::string::npos) << log[1];

    // The weight procedure has no report of its own: it skips the failure.
    const NewLogLines afterWeight;
    gbytUnitWeight = 9;
    GetUnitWeightP(outside);
    EXPECT_EQ(gbytUnitWeight, 1);
    EXPECT_TRUE(afterWeight().empty());
}

} // namespace
