/*
 * Tests tactical-missile strikes on cities and on units. The fixture places Red's city 903 with
 * income 120 next to Green's missile 904 and makes the missile the current piece. A city strike
 * halves strength, never below 1, moves the income from Val into Pat, marks the city Bombed and
 * changes its picture. A unit strike takes 6 strength and kills at below 1. Network cases send the
 * message built by the matching message function and check that the linked machine ends with the
 * same pieces, while malformed messages are refused.
 */
#include "combat/cruise_missile.h"

#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "network/data_out.h"
#include "strike_fixture.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"

#include <gtest/gtest.h>

namespace {

// Green's capital 901 at (3, 3), Red's 902 at (25, 25), a Red city 903 at
// (20, 20) with strength 10 and income 120; Green's missile next to it.
class CruiseMissile : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.land(2, 2, 28, 28);
        world.city(Own::Green, 3, 3);
        world.city(Own::Red, 25, 25);
        city = world.city(Own::Red, 20, 20);
        piece(city).Val = 120;
        missile = world.unit(Typ::TacticalMissile, Own::Green, 19, 19);
        world.start();
        gbytWhosTurn = 1;
        // Makes the missile the current piece before each test.
        gCPI = missile;
    }

    World world{30, 30};
    TurnGoesOn prompts;
    int32_t city = 0;
    int32_t missile = 0;
};

TEST_F(CruiseMissile, ACityAtStrengthTenIsBombedToFive)
{
    const QImage before = imagePicture(GetICIF(city));
    DisplayCruiseMissileAttackCityP(missile, city);
    const PieceInfo& c = piece(city);
    EXPECT_EQ(c.Str, 5);
    EXPECT_EQ(c.Val, 0);
    EXPECT_EQ(c.Pat, 120) << "the income is set aside";
    EXPECT_EQ(c.Ord, Ord::Bombed);
    // The strike resets the city's Age to 0 and leaves it alive.
    EXPECT_EQ(c.Age, 0);
    EXPECT_TRUE(c.Alv);
    EXPECT_FALSE(piece(missile).Alv) << "the missile is used up";
    // The city now shows its bombed picture.
    PaintingAnimateUnitsP(city);
    EXPECT_EQ(imagePicture(GetICIF(city)), picBitBlt);
    EXPECT_NE(imagePicture(GetICIF(city)), before);
}

TEST_F(CruiseMissile, StrengthIsHalvedButNeverBelowOne)
{
    struct Row {
        int16_t before, after;
    };
    // Halving rounds down and is then held at 1: 7 gives 3, 3 gives 1, and 2 and 1 both stay at 1.
    for (const Row row : {Row{10, 5}, Row{3, 1}, Row{2, 1}, Row{1, 1}, Row{7, 3}}) {
        world = World(30, 30);
        SetUp();
        piece(city).Str = row.before;
        DisplayCruiseMissileAttackCityP(missile, city);
        EXPECT_EQ(piece(city).Str, row.after) << "strength " << row.before;
    }
}

// The second strike takes strength from 5 to 2. Val is already 0, yet Pat keeps the first 120
// rather than being overwritten.
TEST_F(CruiseMissile, ASecondStrikeKeepsTheIncomeSetAsideByTheFirst)
{
    DisplayCruiseMissileAttackCityP(missile, city);
    const int32_t second = world.unit(Typ::TacticalMissile, Own::Green, 19, 20);
    DisplayCruiseMissileAttackCityP(second, city);
    EXPECT_EQ(piece(city).Str, 2);
    EXPECT_EQ(piece(city).Val, 0);
    EXPECT_EQ(piece(city).Pat, 120);
}

// Six strikes in a row leave the capital alive at strength 1.
TEST_F(CruiseMissile, ACapitalIsHalvedAndNeverDestroyed)
{
    for (int strike = 0; strike < 6; ++strike) {
        const int32_t m = world.unit(Typ::TacticalMissile, Own::Green, 24, 24);
        DisplayCruiseMissileAttackCityP(m, glngRedCapital);
    }
    EXPECT_TRUE(piece(glngRedCapital).Alv);
    EXPECT_EQ(piece(glngRedCapital).Str, 1);
}

TEST_F(CruiseMissile, AUnitLosesSixStrengthAndDiesBelowOne)
{
    struct Row {
        uint8_t type;
        int16_t strength;
        bool survives;
        int16_t left;
    };
    // Strength falls by 6: 24 leaves 18 and 7 leaves 1, both surviving, while 6 and 4 fall to 0 or
    // below and the unit dies.
    for (const Row row : {Row{Typ::LiteTank, 4, false, 0}, Row{Typ::Battleship, 24, true, 18},
                          Row{Typ::Destroyer, 7, true, 1}, Row{Typ::Destroyer, 6, false, 0}}) {
        world = World(30, 30);
        SetUp();
        const int32_t target = world.unit(row.type, Own::Red, 18, 19);
        piece(target).Str = row.strength;
        DisplayCruiseMissileAttackUnitP(missile, target);
        EXPECT_EQ(piece(target).Alv, row.survives) << int(row.type);
        if (row.survives) {
            EXPECT_EQ(piece(target).Str, row.left) << int(row.type);
        }
        EXPECT_FALSE(piece(missile).Alv);
    }
}

TEST_F(CruiseMissile, TheOtherMachineStrikesTheSameCity)
{
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    std::string text = cruiseMissileCityMessage(missile, city);
    // The message is "38", then missile 904 and city 903 as five-digit numbers, then the trailer
    // this code appends.
    EXPECT_EQ(text, "38" "00904" "00903" ";6~9;");
    // The message is sent before the local strike runs, and the linked machine applies it
    // independently.
    DataOutP(text);
    DisplayCruiseMissileAttackCityP(missile, city);
    const PieceInfo& there = link.other().pieces.at(static_cast<size_t>(city));
    EXPECT_EQ(there.Str, 5);
    EXPECT_EQ(there.Val, 0);
    EXPECT_EQ(there.Pat, 120);
    EXPECT_EQ(there.Ord, Ord::Bombed);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(missile)).Alv);
    // The other machine is left with no remote action pending.
    EXPECT_FALSE(link.other().remoteAction);
}

TEST_F(CruiseMissile, TheOtherMachineStrikesTheSameUnit)
{
    const int32_t target = world.unit(Typ::Battleship, Own::Red, 18, 19);
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    std::string text = cruiseMissileUnitMessage(missile, target);
    DataOutP(text);
    DisplayCruiseMissileAttackUnitP(missile, target);
    EXPECT_EQ(link.other().pieces.at(static_cast<size_t>(target)).Str, 18);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(missile)).Alv);
}

TEST_F(CruiseMissile, StrikeMessagesThatNameNoSuchStrikeAreDropped)
{
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 18, 19);
    const int32_t infantry = world.unit(Typ::Infantry, Own::Red, 18, 20);
    // The Green missile's piece number, written as five digits.
    const std::string m = "00904";
    const std::vector<std::string> bad = {
        "38" + m + "00903" + "0",                 // too long
        "38" + m + "0090",                        // too short
        "38" + m + std::to_string(tank),          // not a city
        "42" + m + "00903",                       // a city by the unit message
        "42" + m + std::to_string(infantry),      // an Infantry fights the ordinary way
        "38" "00903" "00903",                     // a city for a missile
        "38" + m + "00901",                       // the missile's own side
        "42" + m + "99999",                       // beyond the array
    };
    expectEachRefused(bad);
}

} // namespace
