/*
 * Checks the oil balance and the city-pair table the computer plans with. AiOilSurplusF starts at
 * 5, adds each rig's Val and takes one for each oil-using unit and for the capital.
 * buildCityPairTableP fills glngCityPairs from index 1, leaving slot 0 empty. It pairs computer
 * cities with human or Neutral City targets that no earlier pair took.
 */
#include "ai/city_pairs.h"

#include "model/piece_life.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiCityPairs = AiPurchase;

TEST_F(AiCityPairs, OilSurplusIsFivePlusTheRigsLessTheOilUsers)
{
    World w = twoCapitalsWorld();
    for (uint8_t type : {Typ::Artillery, Typ::Artillery, Typ::Artillery, Typ::Destroyer, Typ::Destroyer, Typ::Fighter,
                         Typ::Battleship})
        w.unit(type, Own::Red, 24, 24);
    const int32_t rig1 = w.unit(Typ::OilRig, Own::Red, 20, 5);
    const int32_t rig2 = w.unit(Typ::OilRig, Own::Red, 20, 6);
    // Infantry and Engineer are not among the eight oil users.
    w.unit(Typ::Infantry, Own::Red, 24, 24);
    w.unit(Typ::Engineer, Own::Red, 24, 24);
    // Killed after start, so its oil use drops out of the count.
    const int32_t dead = w.unit(Typ::HeavyTank, Own::Red, 24, 24);
    w.unit(Typ::Destroyer, Own::Green, 29, 3);
    w.start();
    piece(rig1).Val = 3;
    piece(rig2).Val = 3;
    kill(dead);

    // Seven units and the capital use oil: 5 + 6 - 8.
    EXPECT_EQ(AiOilSurplusF(Own::Red), 3);
    // Green has no rig: its Destroyer and its capital take 2 from the base of 5.
    EXPECT_EQ(AiOilSurplusF(Own::Green), 5 + 0 - 2);
    EXPECT_EQ(gbytAiPosture, 2) << "no Neutral City: the posture is measured on the way";
}

// Where to put a Neutral City, and whether it should replace green3 as the first pair's target.
struct NeutralCase {
    int16_t row, column; // 0: no Neutral City
    bool neutralIsTarget;
};

// Purchase fixture run once per NeutralCase row.
class AiCityPairTable : public AiPurchase, public ::testing::WithParamInterface<NeutralCase> {};

// Red cities (25,25), (20,20), (15,25); Green (3,3), (10,10), (12,20): the
// closest pair is (15,25) and (12,20), 5 squares apart.
TEST_P(AiCityPairTable, PairsChainFromTheClosestComputerAndGreenCities)
{
    World w = twoCapitalsWorld();
    const int32_t greenCapital = glngGreenCapital, redCapital = glngRedCapital;
    const int32_t red2 = w.city(Own::Red, 20, 20);
    const int32_t red3 = w.city(Own::Red, 15, 25);
    const int32_t green2 = w.city(Own::Green, 10, 10);
    const int32_t green3 = w.city(Own::Green, 12, 20);
    // A zero index means no Neutral City, which makes the second argument of buildCityPairTableP
    // false.
    const int32_t neutral = GetParam().row ? w.city(Own::Neutral, GetParam().row, GetParam().column) : 0;
    w.start();

    buildCityPairTableP(3, neutral != 0);

    ASSERT_EQ(glngCityPairs.size(), 4u);
    EXPECT_EQ(glngCityPairs[1].computerCity, red3);
    EXPECT_EQ(glngCityPairs[1].targetCity, GetParam().neutralIsTarget ? neutral : green3);
    EXPECT_EQ(glngCityPairs[2].computerCity, red2);
    EXPECT_EQ(glngCityPairs[2].targetCity, GetParam().neutralIsTarget ? green3 : green2)
        << "pair 2 never takes pair 1's target";
    EXPECT_EQ(glngCityPairs[3].computerCity, redCapital);
    EXPECT_EQ(glngCityPairs[3].targetCity, GetParam().neutralIsTarget ? green2 : greenCapital);

    // Rebuilding for one pair replaces the table, leaving only slot 0 and pair 1.
    buildCityPairTableP(1, neutral != 0);
    ASSERT_EQ(glngCityPairs.size(), 2u) << "one pair only";
    EXPECT_EQ(glngCityPairs[1].computerCity, red3);
}

INSTANTIATE_TEST_SUITE_P(NeutralCity, AiCityPairTable,
                         ::testing::Values(NeutralCase{0, 0, false}, NeutralCase{15, 21, true},
                                           NeutralCase{10, 25, false}));

TEST_F(AiCityPairs, SecondPairTakesTheLowerIndexOnEqualDistances)
{
    World w = twoCapitalsWorld();
    // Pair 1 is this city at (5,8) with the Green capital at (3,3), 5 squares apart; the Red
    // capital at (25,25) then ties between (25,15) and (15,25).
    const int32_t front = w.city(Own::Red, 5, 8);
    const int32_t south = w.city(Own::Green, 25, 15);
    w.city(Own::Green, 15, 25);
    w.start();
    buildCityPairTableP(2, false);
    EXPECT_EQ(glngCityPairs[1].computerCity, front);
    EXPECT_EQ(glngCityPairs[1].targetCity, glngGreenCapital);
    EXPECT_EQ(glngCityPairs[2].computerCity, glngRedCapital);
    EXPECT_EQ(glngCityPairs[2].targetCity, south) << "both 10 squares from the Red capital";
}

TEST_F(AiCityPairs, NoPairWhenASideHasNoCity)
{
    World w = twoCapitalsWorld();
    w.start();
    // Asked for zero pairs, the table keeps only its empty slot 0.
    buildCityPairTableP(0, false);
    EXPECT_EQ(glngCityPairs.size(), 1u);
}
