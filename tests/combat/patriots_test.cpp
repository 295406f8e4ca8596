/*
 * Tests PatriotsCheckForP, which checks whether enemy Patriot batteries within two squares, or the
 * enemy capital, shoot down a moving missile. A seeded roll out of 100 decides the shot: in these
 * tests 40 misses and 41 hits. The outcome is read from gbolPatriotFired, glngTargetPiece, the
 * missile's state and the counts of recorded sound numbers. Further tests send the kill to a
 * linked second machine and feed malformed kill messages that must be refused.
 */
#include "combat/patriot.h"

#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "strike_fixture.h"
#include "support/world.h"
#include "turns/turn_state.h"
#include "../network/two_machines.h"

#include <gtest/gtest.h>

namespace {

// The sound numbers the tests count in RecordedSounds: a miss, a Patriot shot, and a battery
// turning.
constexpr int16_t kMiss = 9;
constexpr int16_t kPatriotAttack = 41;
constexpr int16_t kCreak = 74;

// Green's capital 901 at (3, 3), Red's 902 at (25, 25); Green's Tactical
// Missile 903 at (10, 10); Red's Patriots 904 at (11, 12) and 905 at (12, 11),
// both within two squares (904 first in search order).
class Patriots : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.start();
        gbytWhosTurn = 1;
        missile = world.unit(Typ::TacticalMissile, Own::Green, 10, 10);
        first = world.unit(Typ::Patriot, Own::Red, 11, 12);
        second = world.unit(Typ::Patriot, Own::Red, 12, 11);
        // The missile is the current piece and the target is cleared, so a hit shows up as the
        // target being set to whoever shot.
        gCPI = missile;
        glngTargetPiece = 0;
    }

    World world = twoCapitalsWorld();
    RecordedSounds sounds;
    int32_t missile = 0, first = 0, second = 0;
};

TEST_F(Patriots, ARollOfFortyMissesAndEveryBatteryShowsItsTry)
{
    // The next roll out of 100 comes out 40, which misses, so both batteries get to try.
    seedForNextRoll(100, 40);
    PatriotsCheckForP(missile);
    EXPECT_FALSE(gbolPatriotFired);
    EXPECT_TRUE(piece(missile).Alv);
    // Two batteries each miss once and each turn twice, to fire and back, giving 2 misses and 4
    // turns.
    EXPECT_EQ(sounds.count(kMiss), 2) << "one miss per battery";
    EXPECT_EQ(sounds.count(kCreak), 4) << "each battery turns to fire and back";
    EXPECT_EQ(sounds.count(kPatriotAttack), 0);
    EXPECT_EQ(gbytAnimationFrame, 1) << "the batteries end at rest";
}

// A missile that tops no square, with nothing around it: the search finds
// nothing, and nothing is read past the end of its list.
TEST_F(Patriots, AMissileWithNothingAroundFindsNoShooter)
{
    const int32_t lone = world.unit(Typ::TacticalMissile, Own::Green, 20, 4);
    // The square under the lone missile is emptied, so the missile sits on top of nothing there.
    piece(piece(lone).Loc).OcT = OcT::Empty;
    piece(piece(lone).Loc).OcI = NoOccupant;
    const NewLogLines logged;
    PatriotsCheckForP(lone);
    EXPECT_FALSE(gbolPatriotFired);
    EXPECT_TRUE(piece(lone).Alv);
    EXPECT_TRUE(logged().empty());
    // The radius search itself returns an empty list for this missile.
    EXPECT_TRUE(searchRadiusList(2, lone).empty());
}

TEST_F(Patriots, ARollOfFortyOneHitsAndOnlyTheFirstBatteryFires)
{
    const QImage secondBefore = imagePicture(GetICIF(second));
    // With a roll of 41 the first battery in search order hits, and no other battery is tried
    // after that.
    seedForNextRoll(100, 41);
    PatriotsCheckForP(missile);
    EXPECT_TRUE(gbolPatriotFired);
    EXPECT_EQ(glngTargetPiece, first);
    EXPECT_EQ(sounds.count(kPatriotAttack), 1);
    EXPECT_EQ(sounds.count(kCreak), 2) << "one battery turns, there and back";
    EXPECT_EQ(sounds.count(kMiss), 0);
    EXPECT_EQ(imagePicture(GetICIF(second)), secondBefore) << "the second battery never turns";
    // The downed missile's sprite is hidden.
    EXPECT_FALSE(spriteImage(GetICIF(missile)).visible);
    EXPECT_EQ(gbytAnimationFrame, 1);
}

TEST_F(Patriots, TheEnemyCapitalShootsWithoutBatteries)
{
    // The nuke at (23, 24) is within two squares of Red's capital at (25, 25), and a roll of 100
    // hits.
    const int32_t nearCapital = world.unit(Typ::NuclearMissile, Own::Green, 23, 24);
    seedForNextRoll(100, 100);
    PatriotsCheckForP(nearCapital);
    EXPECT_TRUE(gbolPatriotFired);
    EXPECT_EQ(glngTargetPiece, glngRedCapital);
}

TEST_F(Patriots, OwnBatteriesAndTheOwnCapitalNeverShoot)
{
    // One Red missile lands next to Red's own batteries and another next to Red's own capital;
    // neither may draw fire.
    const int32_t ownMissile = world.unit(Typ::TacticalMissile, Own::Red, 12, 12);
    const int32_t nearOwnCapital = world.unit(Typ::TacticalMissile, Own::Red, 24, 24);
    for (const int32_t m : {ownMissile, nearOwnCapital}) {
        seedForNextRoll(100, 100);
        PatriotsCheckForP(m);
        EXPECT_FALSE(gbolPatriotFired) << m;
    }
    // No sound at all is made, so no battery even turns.
    EXPECT_TRUE(sounds.numbers.empty());
}

TEST_F(Patriots, TheOtherMachineSeesTheHitAndLosesTheMissile)
{
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    seedForNextRoll(100, 41);
    PatriotsCheckForP(missile);
    ASSERT_TRUE(gbolPatriotFired);
    std::string text = patriotKillMessage(missile, glngTargetPiece);
    // Code 39, then the missile's and the shooter's indexes each zero-padded to five digits, then
    // the trailer.
    EXPECT_EQ(text, "39" + zeroPadded(missile, 5) + zeroPadded(first, 5) + ";6~9;");
    // The shot count before sending, so the check below sees exactly one extra shot from the other
    // side.
    const long shotsHere = sounds.count(kPatriotAttack);
    DataOutP(text);
    EXPECT_FALSE(link.other().pieces.at(static_cast<size_t>(missile)).Alv);
    EXPECT_TRUE(link.other().pieces.at(static_cast<size_t>(first)).Alv);
    EXPECT_EQ(sounds.count(kPatriotAttack), shotsHere + 1) << "the shot is shown there too";
    // The turn count stays at the two made here, so the other side shows the shot without turning
    // its battery.
    EXPECT_EQ(sounds.count(kCreak), 2) << "without turning the battery there";
    EXPECT_FALSE(link.other().remoteAction);
}

TEST_F(Patriots, AShotThatCannotHappenHereIsDropped)
{
    // A battery out of range, a Green battery on the missile's own side, and a tank that is no
    // Patriot at all.
    const int32_t far = world.unit(Typ::Patriot, Own::Red, 20, 20);
    const int32_t own = world.unit(Typ::Patriot, Own::Green, 11, 10);
    const int32_t tank = world.unit(Typ::HeavyTank, Own::Red, 10, 11);
    auto id = [](int32_t i) { return zeroPadded(i, 5); };
    const std::vector<std::string> bad = {
        "39" + id(missile) + id(far),  "39" + id(missile) + id(own), "39" + id(missile) + id(tank),
        "39" + id(tank) + id(first),   "39" + id(missile),           "39" + id(missile) + "0090a",
    };
    expectEachRefused(bad);
}

} // namespace
