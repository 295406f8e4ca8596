// The resolution of one attack: the roll against the hit number, damage and
// return fire, the counters, the lines on the info bar, the removals.

#include "combat_fixture.h"

#include "combat/hit_animation.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Splits infoBarText on newlines and strips a trailing carriage return from each line, so the
// comparisons hold whichever line ending the text uses; an empty text gives no lines.
std::vector<std::string> infoBarLines()
{
    std::vector<std::string> lines;
    std::istringstream text(infoBarText);
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Each test starts from twoCapitalsWorld with combat state reset, and with turn 1, under which
// Green attackers act; tests with a Red attacker switch to turn 2.
class AttackResolve : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.start();
        freshCombatState();
        gbytWhosTurn = 1;
    }
    // attacker attacks defender after the attack test, with hit number
    // forced to hit (1) or miss (99) where the roll does not matter.
    void attack(int32_t attacker, int32_t defender, int16_t hitNumber)
    {
        gCPI = attacker;
        glngTargetPiece = defender;
        // Raises the speed to at least 2 but never lowers a speed the test set, so the tank that
        // starts at 4 can be seen to end at 3.
        piece(attacker).Spd = std::max<int16_t>(piece(attacker).Spd, 2);
        // The order matters: GatherPieceDataP loads the attacker's data, CheckAttackP decides
        // range and sets a hit number, and only then is the hit number overwritten so the outcome
        // is fixed.
        GatherPieceDataP(attacker);
        CheckAttackP();
        gintHitNumber = hitNumber;
        AttackResolveP(false, false, CheckDistanceF(attacker, defender));
    }
    World w = twoCapitalsWorld();
    SoundLog sounds;
};

// A hit that knocks a city below 0 is told with strength 0.
TEST_F(AttackResolve, AStrengthBelowZeroIsToldAsZero)
{
    const int32_t neutral = w.city(Own::Neutral, 10, 11);
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 10, 10);
    piece(neutral).Str = 1;
    attack(tank, neutral, 1);
    const std::string lines = infoBarText;
    // The city starts at strength 1, so the hit takes it below zero, yet no negative strength may
    // appear in the text.
    EXPECT_EQ(lines.find("with strength of -"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Neutral City-" + std::to_string(neutral) + " with strength of 0/"), std::string::npos)
        << lines;
}

TEST_F(AttackResolve, ATankKillsAnInfantryAndTheInfoBarTellsTheStory)
{
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 11);
    piece(tank).Spd = 4;
    attack(tank, infantry, 1);

    const std::vector<std::string> lines = infoBarLines();
    ASSERT_EQ(lines.size(), 2u);
    // The first line gives both strengths after the hit: the tank's 4 of 4 and the infantry's 0 of
    // 2.
    EXPECT_EQ(lines[0], "Lite Tank-" + std::to_string(tank) + " with strength of 4/4 scores a hit on Infantry-" +
                            std::to_string(infantry) + " with strength of 0/2");
    // rfind with position 0 is a starts-with test, because the roll itself varies.
    EXPECT_EQ(lines[1].rfind("The dice roll = ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("   The hit Num is 1    The attacker's experience adder is 0"), std::string::npos);
    EXPECT_FALSE(piece(infantry).Alv);
    // The dead infantry's square no longer points to any occupant.
    EXPECT_EQ(piece(w.square(10, 11)).OcI, NoOccupant);
    EXPECT_EQ(piece(tank).Bat, 1);
    EXPECT_EQ(piece(tank).Spd, 3);
    EXPECT_EQ(glngPlayer1HitsScored, 1);
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Killed, 1);
    EXPECT_TRUE(sounds.played(30)) << "the Lite Tank's attack sound";
    EXPECT_TRUE(sounds.played(42)) << "a man's death";
    EXPECT_FALSE(gbolIsTargetInRange);
}

TEST_F(AttackResolve, OutOfRangeNothingHappens)
{
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    // Two columns away is out of the Lite Tank's reach; in a network game nothing is sent, and the
    // battle count, strength, order and info bar stay untouched.
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 12);
    piece(tank).Ord = Ord::Sentry;
    SentMessages sent;
    gbytGameType = GameType::Network;
    attack(tank, infantry, 1);
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_EQ(piece(tank).Bat, 0);
    EXPECT_EQ(piece(infantry).Str, 2);
    EXPECT_EQ(piece(tank).Ord, Ord::Sentry);
    EXPECT_TRUE(infoBarText.empty());
}

// Damage of the hits and of the return fire, with the overrides of the
// submarine, the bombers, the Appache' and the city's guns.
TEST_F(AttackResolve, DamageByWhoFiresAtWhom)
{
    struct Row {
        const char* name;
        uint8_t attacker, defender;
        bool hits;
        int16_t attackerLoss, defenderLoss;
    } rows[] = {
        {"a submarine's hit takes 5", Typ::Submarine, Typ::Battleship, true, 0, 5},
        {"a Bomber hitting a Fighter takes 3", Typ::Bomber, Typ::Fighter, true, 0, 3},
        {"an Appache' hitting a Chopper takes 3", Typ::Appache, Typ::TransportChopper, true, 0, 3},
        {"a Bomber hitting a tank takes 2", Typ::Bomber, Typ::HeavyTank, true, 0, 2},
        {"a Battleship's hit takes 4", Typ::Battleship, Typ::Cruiser, true, 0, 4},
        {"a city fires back 3 at a Fighter", Typ::Fighter, Typ::City, false, 3, 0},
        {"a city fires back 2 at a tank", Typ::HeavyTank, Typ::City, false, 2, 0},
        {"a Bomber fires back 3 at a Fighter", Typ::Fighter, Typ::Bomber, false, 3, 0},
        {"a Cruiser fires back 3", Typ::Destroyer, Typ::Cruiser, false, 3, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World world = twoCapitalsWorld();
        world.start();
        freshCombatState();
        // A pair counts as sea when either type is ordered at or after Destroyer in Typ; sea pairs
        // are placed on row 29 and land pairs on row 10.
        const bool sea = r.attacker >= Typ::Destroyer || r.defender >= Typ::Destroyer;
        const int16_t row = sea ? 29 : 10;
        // Cities come before units in the array.
        const int32_t city = r.defender == Typ::City ? world.city(Own::Red, row, 11) : 0;
        const int32_t a = world.unit(r.attacker, Own::Green, row, 10);
        const int32_t d = city != 0 ? city : world.unit(r.defender, Own::Red, row, 11);
        // Both sides start at 20, so each loss is 20 minus the strength left after the attack.
        piece(d).Str = 20;
        piece(a).Str = 20;
        // Hit number 1 forces a hit and 99 a miss, so each row sees either the hit's damage or the
        // return fire.
        attack(a, d, r.hits ? 1 : 99);
        EXPECT_EQ(20 - piece(a).Str, r.attackerLoss);
        EXPECT_EQ(20 - piece(d).Str, r.defenderLoss);
    }
}

// The removal counts the total afresh; a survivor's loss comes off it.
TEST_F(AttackResolve, TheLocalSidesLossComesOffTheIntegrityTotal)
{
    gbytWhosTurn = 2;
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 10);
    const int32_t heavy = w.unit(Typ::HeavyTank, Own::Green, 10, 11);
    // The stored total is preset to 50; the Green heavy tank ends at 4 after the hit, and the
    // total becomes 48.
    glngCheckSumStrength = 50;
    attack(tank, heavy, 1);
    EXPECT_EQ(piece(heavy).Str, 4);
    EXPECT_EQ(glngCheckSumStrength, 48);
    EXPECT_EQ(glngPlayer2HitsScored, 1);
}

TEST_F(AttackResolve, AnAircraftFlownDryComesDownAndTheDefenderScores)
{
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 10, 10);
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 10, 11);
    // One fuel point is used up by the attack, so the fighter falls whatever the roll, and the
    // loss is counted against the fighter type.
    piece(fighter).Fue = 1;
    attack(fighter, tank, 1);
    EXPECT_FALSE(piece(fighter).Alv);
    EXPECT_TRUE(piece(tank).Alv);
    EXPECT_EQ(gintMyUnitStats[Typ::Fighter].Lost, 1);
}

// The computer's fighter: its move ends without walking the human's units.
TEST_F(AttackResolve, AnAircraftShotDownIsRemovedOnce)
{
    gbytWhosTurn = 2;
    const int32_t fighter = w.unit(Typ::Fighter, Own::Red, 10, 10);
    const int32_t bomber = w.unit(Typ::Bomber, Own::Green, 10, 11);
    // Strength 2 and a miss against a Bomber, whose return fire takes 3 from a Fighter, so the
    // fighter ends dead and is counted once as killed.
    piece(fighter).Str = 2;
    piece(fighter).Fue = 1;
    attack(fighter, bomber, 99);
    EXPECT_FALSE(piece(fighter).Alv);
    EXPECT_EQ(gintMyUnitStats[Typ::Fighter].Killed, 1);
}

TEST_F(AttackResolve, AMineFiresBackOnceAndIsUsedUp)
{
    const int32_t cruiser = w.unit(Typ::Cruiser, Own::Green, 29, 10);
    const int32_t mine = w.unit(Typ::Mine, Own::Red, 29, 11);
    attack(cruiser, mine, 99);
    // The mine's single return fire takes 6 from the cruiser's starting 18, and the mine itself is
    // removed from its square.
    EXPECT_EQ(piece(cruiser).Str, 18 - 6);
    EXPECT_FALSE(piece(mine).Alv);
    EXPECT_EQ(piece(w.square(29, 11)).OcI, NoOccupant);
}

TEST_F(AttackResolve, ADefenderOutOfReachCannotFireBack)
{
    const int32_t artillery = w.unit(Typ::Artillery, Own::Green, 10, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 12);
    // The infantry two columns off cannot fire back at the missing artillery, which keeps its 3,
    // and the miss plays sound 9.
    attack(artillery, infantry, 99);
    EXPECT_EQ(piece(artillery).Str, 3);
    EXPECT_EQ(infoBarLines().at(0), "Artillery-" + std::to_string(artillery) + " attacked and missed");
    EXPECT_TRUE(sounds.played(9));
    EXPECT_EQ(glngPlayer2HitsScored, 1) << "a miss scores for the defender";
}

TEST_F(AttackResolve, AMissileSentAtAPatriotMissesAndIsShotDown)
{
    gbytWhosTurn = 2;
    const int32_t missile = w.unit(Typ::TacticalMissile, Own::Red, 10, 10);
    const int32_t patriot = w.unit(Typ::Patriot, Own::Green, 10, 11);
    gCPI = missile;
    glngTargetPiece = patriot;
    piece(missile).Spd = 5;
    GatherPieceDataP(missile);
    CheckAttackP();
    // CheckAttackP alone sets the hit number to 99 for a missile aimed at a Patriot, so the miss
    // is not forced by the test here.
    ASSERT_EQ(gintHitNumber, 99);
    AttackResolveP(false, false, 1);
    EXPECT_EQ(piece(patriot).Str, 10);
    EXPECT_FALSE(piece(missile).Alv) << "the battery fires back";
}

TEST_F(AttackResolve, ABombingStrikeThatHitsLeavesTheCitysStrength)
{
    const int32_t bomber = w.unit(Typ::Bomber, Own::Green, 24, 25);
    gCPI = bomber;
    glngTargetPiece = glngRedCapital;
    piece(bomber).Spd = 5;
    GatherPieceDataP(bomber);
    CheckAttackP();
    // Hit number 1 with the second flag set: the hit is flagged as a bombing hit, but the capital
    // keeps its strength of 20.
    gintHitNumber = 1;
    AttackResolveP(false, true, 1);
    EXPECT_TRUE(gbolIsBombingHit);
    EXPECT_EQ(piece(glngRedCapital).Str, 20);
}

// The other machine's attack on a neutral city changes the same pieces, but
// this side sees and hears nothing of it.
TEST_F(AttackResolve, TheOtherMachinesAttackOnANeutralCityIsSilent)
{
    const int32_t neutral = w.city(Own::Neutral, 12, 12);
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 12, 11);
    piece(tank).Spd = 4;
    piece(neutral).Str = 1;
    gCPI = tank;
    glngTargetPiece = neutral;
    // A remote roll of 3 against hit number 3: a roll equal to the hit number hits, so the city at
    // strength 1 falls to Red.
    gbytRemoteDiceRoll = 3;
    gintHitNumber = 3;
    gbolIsRemoteAction = true;
    AttackResolveP(true, false, 1);
    // Cleared straight after the call so no later code in the test runs as a remote action.
    gbolIsRemoteAction = false;
    EXPECT_EQ(piece(neutral).Typ, Typ::City) << "the roll equal to the hit number hits";
    EXPECT_EQ(piece(neutral).Own, Own::Red);
    EXPECT_EQ(piece(tank).Bat, 1);
    EXPECT_EQ(piece(tank).Spd, 3);
    EXPECT_TRUE(infoBarText.empty());
    // Only sound 45 is recorded, and the info bar stays empty even though the city changed hands.
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{45}) << "only the fallen city's own sound";
}

} // namespace
