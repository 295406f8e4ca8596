/*
 * Tests BeginNextDayP, the day change that pays each side and then resets the turn. Each test
 * builds a two-capitals world and changes its cities, capital or counters. It then calls
 * BeginNextDayP one or more times and checks the bank accounts, income fields, desk labels and
 * piece fields. The cases cover income scaled by the capital's strength, account limits, neutral
 * and dead cities, sums beyond 16 bits, city growth, the recovery of a bombed city, and the turn
 * state left for Green.
 */
#include "turns/day_change.h"

#include "combat/invisibility.h"
#include "model/pieces.h"
#include "turn_driver_fixture.h"

#include <functional>

namespace {

using DayChangeTest = TurnTest;

// Each case gives Green's capital strength and value, the values of its other cities, and its
// account before and after one day change. For example, a full capital worth 500 plus two cities
// of 150 each yields 800.
struct IncomeCase {
    const char* name;
    int16_t capitalStrength;
    std::vector<int16_t> otherCities; // Green's cities besides the capital
    int16_t capitalValue;
    int32_t accountBefore;
    int32_t accountAfter;
};

TEST_F(DayChangeTest, CreditsEachSideItsCitiesTimesItsCapitalsEfficiency)
{
    // Strength 10 turns 500 into 365, and strength 5 turns 150 into 90. At 100000 nothing is
    // added, yet 99999 receives the whole 500, so the limit is tested before crediting. A debt of
    // -250000 is raised to -100000 before the 500 is added.
    const IncomeCase cases[] = {
        {"full capital and three cities", 20, {150, 150}, 500, 0, 800},
        {"capital at strength 10 earns 73 percent", 10, {}, 500, 0, 365},
        {"capital at strength 5 earns 60 percent", 5, {}, 150, 0, 90},
        {"an account at the ceiling earns nothing", 20, {}, 500, 100000, 100000},
        {"one below the ceiling earns all of it", 20, {}, 500, 99999, 100499},
        {"a deep debt is floored first, then credited", 20, {}, 500, -250000, -99500},
        {"a debt above the floor keeps its value", 20, {}, 500, -5000, -4500},
    };
    for (const IncomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w = twoCapitalsWorld();
        std::vector<int32_t> cities;
        for (size_t i = 0; i < c.otherCities.size(); ++i)
            cities.push_back(w.city(Own::Green, 5, static_cast<int16_t>(5 + i)));
        for (size_t i = 0; i < cities.size(); ++i)
            piece(cities[i]).Val = c.otherCities[i];
        piece(glngGreenCapital).Str = c.capitalStrength;
        piece(glngGreenCapital).Val = c.capitalValue;
        glngPlayer1BankAccount = c.accountBefore;
        // Red's account starts at 0, so the 500 checked afterwards is one day of its capital.
        glngPlayer2BankAccount = 0;
        gbytWhosTurn = 3;

        BeginNextDayP();

        EXPECT_EQ(glngPlayer1BankAccount, c.accountAfter);
        // Red's capital is at full strength with its 500.
        EXPECT_EQ(glngPlayer2BankAccount, 500);
        EXPECT_EQ(desk.labels["lblBankAccount"], "Funds = $" + std::to_string(c.accountAfter));
        EXPECT_EQ(desk.labels["lblPlayer2Funds"], "Opp's Funds = $500");
    }
}

TEST_F(DayChangeTest, NeutralAndDeadCitiesPayNothing)
{
    World w = twoCapitalsWorld();
    const int32_t neutral = w.city(Own::Neutral, 6, 6);
    const int32_t lost = w.city(Own::Green, 7, 7);
    // The dead city still belongs to Green, but only the capital's 500 is paid.
    piece(lost).Alv = false;
    const int16_t neutralStrength = piece(neutral).Str;

    BeginNextDayP();

    EXPECT_EQ(gintPlayer1Income, 500);
    EXPECT_EQ(glngPlayer1BankAccount, 500);
    // The neutral city earns nothing and keeps its strength, but it still ages by one day.
    EXPECT_EQ(piece(neutral).Str, neutralStrength);
    EXPECT_EQ(piece(neutral).Age, 1);
}

// A large map holds more city value than a 16-bit sum: the account gets all
// of it, and only the income field on the desk is held at its limit.
TEST_F(DayChangeTest, IncomePastSixteenBitsIsCreditedWhole)
{
    World w = twoCapitalsWorld();
    // Forty cities of 999 stand in two rows of twenty. With the capital, that is 40460, which is
    // more than 32767.
    for (int16_t i = 0; i < 40; ++i)
        piece(w.city(Own::Green, static_cast<int16_t>(5 + i / 20), static_cast<int16_t>(4 + i % 20))).Val = 999;

    BeginNextDayP();

    EXPECT_EQ(glngPlayer1BankAccount, 500 + 40 * 999);
    EXPECT_EQ(gintPlayer1Income, 32767);
}

TEST_F(DayChangeTest, CitiesGrowEveryThirdDayUpToTheirCap)
{
    World w = twoCapitalsWorld();
    const int32_t town = w.city(Own::Green, 6, 6);
    const int32_t full = w.city(Own::Green, 7, 7);
    piece(town).Str = 5;
    // The capital starts one below 20 so that one growth step shows it stopping there. The city at
    // 10 stays at 10 across all seven day changes.
    piece(full).Str = 10;
    piece(glngGreenCapital).Str = 19;

    std::vector<int16_t> strengths;
    for (int day = 0; day < 7; ++day) {
        BeginNextDayP();
        strengths.push_back(piece(town).Str);
    }

    // Age 0, 3 and 6 grow: the first, fourth and seventh day change.
    EXPECT_EQ(strengths, (std::vector<int16_t>{6, 6, 6, 7, 7, 7, 8}));
    EXPECT_EQ(piece(full).Str, 10);
    EXPECT_EQ(piece(glngGreenCapital).Str, 20);
}

TEST_F(DayChangeTest, ABombedCityEarnsAgainOnItsTenthDayChange)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 6, 6);
    PieceInfo& c = piece(city);
    c.Ord = Ord::Bombed;
    // Pat holds the value the city gets back. Val stays 0 until then, so the city pays nothing
    // while bombed.
    c.Pat = 150;
    c.Val = 0;
    c.Age = 0;

    for (int day = 1; day <= 9; ++day)
        BeginNextDayP();
    EXPECT_EQ(piece(city).Val, 0);
    EXPECT_EQ(piece(city).Ord, Ord::Bombed);
    const int32_t before = glngPlayer1BankAccount;

    BeginNextDayP();
    EXPECT_EQ(piece(city).Val, 150);
    EXPECT_EQ(piece(city).Pat, 0);
    EXPECT_EQ(piece(city).Ord, Ord::None);
    // It paid nothing on the day it came back; the next day it does.
    EXPECT_EQ(glngPlayer1BankAccount - before, 500);
    BeginNextDayP();
    // On the day after it returns, the city's 150 is paid along with the capital's 500.
    EXPECT_EQ(glngPlayer1BankAccount - before, 500 + 650);
}

TEST_F(DayChangeTest, RefreshesMovementAndHandsTheTurnToGreen)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 20, 20);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 4, 4);
    gintDayNumber = 4;
    gbytWhosTurn = 3;
    gintTurnWalkPass = 1;
    gbolIsUnitActivated = true;
    gCPI = tank;
    // An info bar of 5000 characters is cut down to 3000 by the day change.
    infoBarText = std::string(5000, 'x');

    BeginNextDayP();

    EXPECT_EQ(piece(tank).Spd, 4);
    EXPECT_EQ(piece(infantry).Spd, 2);
    EXPECT_EQ(piece(infantry).Age, 1);
    EXPECT_EQ(piece(glngGreenCapital).Spd, 0);
    EXPECT_EQ(gintDayNumber, 5);
    EXPECT_EQ(desk.labels["lblDay"], "Day Number = 5");
    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(gintTurnWalkPass, 0);
    EXPECT_FALSE(gbolIsUnitActivated);
    EXPECT_EQ(gCPI, 0);
    // The turn walk is set to start from the last city's index.
    EXPECT_EQ(glngTurnWalkIndex, glngFirstCityIndex + gbytTotNumOfCities - 1);
    EXPECT_EQ(infoBarText.size(), 3000u);
    // Only the range of the sighting chance is checked, from 20 to 80, since its exact value
    // varies.
    EXPECT_GE(gintSightingChance, 20);
    EXPECT_LE(gintSightingChance, 80);
}

} // namespace
