// The attack test as one table: the hit number after the experience adder,
// its floor and the cover of rough ground; the missile sent at a Patriot;
// the range; refused attacks and an attacker without moves.

#include "combat_fixture.h"

#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// One row describes one attack: the two types, the defender's terrain, the age gap, the distance
// and the four results CheckAttackP must produce.
struct Row {
    const char* name;
    uint8_t attackerType;
    uint8_t defenderType;
    uint8_t terrain;         // of the defender's square
    int16_t experienceLead;  // attacker's Age minus the defender's
    int16_t columnsAway;     // the defender stands this many columns east
    int16_t hitNumber;
    // The rows fit an adder of the lead divided by 15, with negatives giving 0: 14 gives 0, 29
    // gives 1, 75 gives 5, 120 gives 8. The hit number is the table digit minus the adder, held at
    // 2 or more, and Infantry cover is added afterwards: 6 minus 5 is 1, raised to 2, then 2 more
    // on a Mountain gives 4.
    int16_t adder;
    // Artillery reaches two columns but not three, while a Lite Tank reaches only the next column.
    bool inRange;
    // A 0 digit refuses the attack, blocks the move and leaves the adder at 0, which is why the
    // expectation below ignores r.adder.
    bool refused;
};

// Lite Tank against Infantry is digit 6; Tactical Missile against a City
// digit 1; Infantry against a Submarine 0.
const Row kRows[] = {
    {"experience 14 gives no adder", Typ::LiteTank, Typ::Infantry, Typ::Clear, 14, 1, 6, 0, true, false},
    {"experience 15 gives 1", Typ::LiteTank, Typ::Infantry, Typ::Clear, 15, 1, 5, 1, true, false},
    {"experience 29 gives 1", Typ::LiteTank, Typ::Infantry, Typ::Clear, 29, 1, 5, 1, true, false},
    {"experience 30 gives 2", Typ::LiteTank, Typ::Infantry, Typ::Clear, 30, 1, 4, 2, true, false},
    {"experience -30 gives no adder", Typ::LiteTank, Typ::Infantry, Typ::Clear, -30, 1, 6, 0, true, false},
    {"a large lead stops at 2", Typ::LiteTank, Typ::Infantry, Typ::Clear, 120, 1, 2, 8, true, false},
    {"Infantry in Forest", Typ::LiteTank, Typ::Infantry, Typ::Forest, 0, 1, 7, 0, true, false},
    {"Infantry on a Mountain", Typ::LiteTank, Typ::Infantry, Typ::Mountain, 0, 1, 8, 0, true, false},
    {"cover comes after the floor", Typ::LiteTank, Typ::Infantry, Typ::Mountain, 75, 1, 4, 5, true, false},
    {"a tank in Forest has no cover", Typ::LiteTank, Typ::LiteTank, Typ::Forest, 0, 1, 6, 0, true, false},
    {"missile against a Patriot never hits", Typ::TacticalMissile, Typ::Patriot, Typ::Clear, 60, 1, 99, 0, true,
     false},
    {"a city keeps its digit 1", Typ::TacticalMissile, Typ::City, Typ::Clear, 60, 1, 1, 0, true, false},
    {"Artillery at its range", Typ::Artillery, Typ::Infantry, Typ::Clear, 0, 2, 6, 0, true, false},
    {"Artillery one square beyond", Typ::Artillery, Typ::Infantry, Typ::Clear, 0, 3, 6, 0, false, false},
    {"a tank two squares off", Typ::LiteTank, Typ::Infantry, Typ::Clear, 0, 2, 6, 0, false, false},
    {"a 0 in the table refuses", Typ::Infantry, Typ::Submarine, Typ::Water, 0, 1, 0, 0, false, true},
};

TEST(CheckAttack, HitNumberAdderCoverRangeAndRefusal)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        // A new world and fresh combat globals for each row keep earlier rows from leaking into
        // this one.
        World w = twoCapitalsWorld();
        freshCombatState();
        w.start();
        // The terrain is written onto the defender's square before the defender is placed on it.
        piece(w.square(10, 10 + r.columnsAway)).Typ = r.terrain;
        gCPI = w.unit(r.attackerType, Own::Green, 10, 10);
        glngTargetPiece = w.unit(r.defenderType, Own::Red, 10, static_cast<int16_t>(10 + r.columnsAway));
        piece(gCPI).Spd = 3;
        // The lead is split so that both ages stay at least 1: a lead of 15 gives ages 16 and 1,
        // and a lead of -30 gives 1 and 31.
        piece(gCPI).Age = static_cast<int16_t>(std::max<int16_t>(r.experienceLead, 0) + 1);
        piece(glngTargetPiece).Age = static_cast<int16_t>(std::max<int16_t>(-r.experienceLead, 0) + 1);
        // Starting from allowed and unblocked means a refusal can only show up as these two flags
        // flipping.
        gbolIsMoveAllowed = true;
        gbolIsMoveBlocked = false;
        // Loads the attacker's data, which CheckAttackP reads.
        GatherPieceDataP(gCPI);

        CheckAttackP();

        EXPECT_EQ(gintHitNumber, r.hitNumber);
        EXPECT_EQ(gintExperienceAdder, r.refused ? 0 : r.adder);
        EXPECT_EQ(gbolIsTargetInRange, r.inRange);
        EXPECT_EQ(gbolIsMoveBlocked, r.refused);
        EXPECT_EQ(gbolIsMoveAllowed, !r.refused);
    }
}

// Five battles at three points each equal an age lead of 15: adder 1, so the Lite Tank's 6 against
// Infantry drops to 5.
TEST(CheckAttack, BattlesCountThreeTimesInExperience)
{
    World w = twoCapitalsWorld();
    freshCombatState();
    gCPI = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    glngTargetPiece = w.unit(Typ::Infantry, Own::Red, 10, 11);
    piece(gCPI).Spd = 1;
    piece(gCPI).Bat = 5; // 15 points
    GatherPieceDataP(gCPI);
    CheckAttackP();
    EXPECT_EQ(gintExperienceAdder, 1);
    EXPECT_EQ(gintHitNumber, 5);
}

TEST(CheckAttack, NoMovesLeftSoundsTheErrorAndKeepsTheLastHitNumber)
{
    World w = twoCapitalsWorld();
    freshCombatState();
    SoundLog sounds;
    gCPI = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    glngTargetPiece = w.unit(Typ::Infantry, Own::Red, 10, 11);
    piece(gCPI).Spd = 0;
    // Both values are preset so the test can show the hit number is kept and the range flag is
    // cleared.
    gintHitNumber = 7;
    gbolIsTargetInRange = true;
    CheckAttackP();
    // With no moves left, sound number 5 is the only sound played.
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{5});
    EXPECT_EQ(gintHitNumber, 7);
    EXPECT_FALSE(gbolIsTargetInRange);
    EXPECT_FALSE(gbolIsMoveBlocked);
}

// An aircraft cannot attack a mine: on the human's turn the error sound
// plays and the mine it ran into is shown; on the computer's turn nothing
// is heard or shown.
TEST(CheckAttack, AircraftOnAHiddenMine)
{
    for (uint8_t turn : {1, 2}) {
        SCOPED_TRACE(int{turn});
        World w = twoCapitalsWorld();
        freshCombatState();
        SoundLog sounds;
        gbytWhosTurn = turn;
        // The attacker belongs to the side whose turn it is, and the mine to the other side.
        gCPI = w.unit(Typ::Fighter, turn == 1 ? Own::Green : Own::Red, 10, 10);
        piece(gCPI).Spd = 5;
        glngTargetPiece = w.unit(Typ::Mine, turn == 1 ? Own::Red : Own::Green, 10, 11);
        // The mine starts hidden so the test can tell whether the attack reveals it.
        spriteImage(GetICIF(glngTargetPiece)).visible = false;
        GatherPieceDataP(gCPI);
        CheckAttackP();
        EXPECT_EQ(gintHitNumber, 0);
        EXPECT_TRUE(gbolIsMoveBlocked);
        EXPECT_EQ(sounds.played(5), turn == 1);
        EXPECT_EQ(spriteImage(GetICIF(glngTargetPiece)).visible, turn == 1);
    }
}

TEST(CheckAttack, ADefenderWithoutATypeGetsSix)
{
    World w = twoCapitalsWorld();
    freshCombatState();
    gCPI = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    piece(gCPI).Spd = 1;
    // The target is a bare map square with no unit type, which yields the default hit number 6.
    glngTargetPiece = w.square(10, 11);
    GatherPieceDataP(gCPI);
    CheckAttackP();
    EXPECT_EQ(gintHitNumber, 6);
}

} // namespace
