// Removal of destroyed pieces: cargo that goes down or is set down, the
// container's list, cities that change hands, the fallen capital.

#include "combat_fixture.h"

#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Tests of UnloadUnitP: the piece removed, its cargo, and what happens to a captured city or
// capital. Each test checks Alv flags, Cry strings, kill counts, the square's occupant and the
// sounds recorded in sounds.
class UnloadUnit : public ::testing::Test {
protected:
    // SetUp runs before every test, so each starts from freshCombatState with player 1 to move,
    // whatever the last test left behind.
    void SetUp() override
    {
        freshCombatState();
        gbytWhosTurn = 1;
    }
    // rider goes aboard container (both on the container's square).
    static void board(int32_t container, int32_t rider)
    {
        // Both halves are needed: the container's Cry gains the rider's cargo entry, and the
        // rider's Cry gets the 'B' flag, as ContainerCheckCapacityP leaves a rider in the load
        // tests.
        piece(container).Cry += cargoEntry(rider);
        piece(rider).Cry = withCargoFlag(piece(rider).Cry, 'B');
    }
    // Keeps the sound numbers asked for in order; tests compare the whole vector, so an extra or
    // missing sound fails them.
    SoundLog sounds;
};

TEST_F(UnloadUnit, ATransportSunkAtSeaTakesItsTwoTanksDown)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 29, 10);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 29, 11);
    const int32_t tank1 = w.unit(Typ::LiteTank, Own::Red, 29, 11);
    const int32_t tank2 = w.unit(Typ::HeavyTank, Own::Red, 29, 11);
    board(transport, tank1);
    board(transport, tank2);

    // The transport is both the piece removed and the third argument; the destroyer is the killer.
    UnloadUnitP(transport, destroyer, transport, 0);

    // Every piece aboard dies with its ship, loses its sprite, and adds one to its type's Killed
    // count.
    for (int32_t p : {transport, tank1, tank2}) {
        EXPECT_FALSE(piece(p).Alv) << p;
        EXPECT_FALSE(spriteImage(GetICIF(p)).loaded) << p;
    }
    EXPECT_EQ(gintMyUnitStats[Typ::Transport].Killed, 1);
    EXPECT_EQ(gintMyUnitStats[Typ::LiteTank].Killed, 1);
    EXPECT_EQ(gintMyUnitStats[Typ::HeavyTank].Killed, 1);
    // With everything gone the square has no occupant type and no occupant index.
    EXPECT_EQ(piece(w.square(29, 11)).OcT, OcT::Empty);
    EXPECT_EQ(piece(w.square(29, 11)).OcI, NoOccupant);
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{44}) << "one ship's death, the tanks go silently";
}

// The same sinking in Red's own city at (20,28) kills only the transport; each tank is set down
// with Cry "A" and no tank counts as killed.
TEST_F(UnloadUnit, InAFriendlyCityTheTanksSurvive)
{
    World w = twoCapitalsWorld();
    const int32_t port = w.city(Own::Red, 20, 28);
    w.start();
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 20, 29);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 20, 28);
    const int32_t tank1 = w.unit(Typ::LiteTank, Own::Red, 20, 28);
    const int32_t tank2 = w.unit(Typ::LiteTank, Own::Red, 20, 28);
    board(transport, tank1);
    board(transport, tank2);

    UnloadUnitP(transport, destroyer, transport, 0);

    EXPECT_FALSE(piece(transport).Alv);
    for (int32_t tank : {tank1, tank2}) {
        EXPECT_TRUE(piece(tank).Alv);
        EXPECT_EQ(piece(tank).Cry, "A") << "set down in the city";
    }
    EXPECT_EQ(piece(w.square(20, 28)).OcI, port) << "the city still tops its square";
    EXPECT_EQ(gintMyUnitStats[Typ::LiteTank].Killed, 0);
}

// A chopper aboard a transport: its rider dying leaves the chopper's list,
// and the transport's list keeps its order.
TEST_F(UnloadUnit, ACarriedPieceLeavesItsOwnContainersList)
{
    // Tank, chopper and engineer board the transport in that order, and the Infantry boards the
    // chopper.
    World w = twoCapitalsWorld();
    w.start();
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 29, 11);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 29, 11);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 29, 11);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 29, 11);
    const int32_t engineer = w.unit(Typ::Engineer, Own::Red, 29, 11);
    board(transport, tank);
    board(transport, chopper);
    board(transport, engineer);
    board(chopper, infantry);
    // Kept to show that a rider of the chopper dying leaves the transport's list untouched.
    const std::string transportList = piece(transport).Cry;

    // A killer of 0 removes the piece with no attacker.
    UnloadUnitP(infantry, 0, infantry, 0);
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_EQ(piece(chopper).Cry, "B") << "the chopper flies empty";
    EXPECT_EQ(piece(transport).Cry, transportList);

    UnloadUnitP(tank, 0, tank, 0);
    // Removing the first entry leaves the other two in their order, behind the leading "A".
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(chopper) + cargoEntry(engineer));
}

// A carried chopper going down takes its own riders with it, and so does a
// transport sunk with a loaded chopper aboard.
TEST_F(UnloadUnit, RidersOfACarriedContainerGoDownWithIt)
{
    // Nested cargo: the chopper's Infantry is on no list of the transport, yet it dies with it and
    // is counted.
    World w = twoCapitalsWorld();
    w.start();
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 29, 10);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 29, 11);
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 29, 11);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 29, 11);
    board(transport, chopper);
    board(chopper, infantry);

    UnloadUnitP(transport, destroyer, transport, 0);
    for (int32_t p : {transport, chopper, infantry})
        EXPECT_FALSE(piece(p).Alv) << p;
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Killed, 1);
}

// A neutral city taken by Green becomes Green's City, keeps its income, and counts no kill.
TEST_F(UnloadUnit, ANeutralCityCapturedBecomesACityOfTheCaptor)
{
    World w = twoCapitalsWorld();
    const int32_t neutral = w.city(Own::Neutral, 12, 12);
    w.start();
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 12, 11);
    PieceInfo& c = piece(neutral);
    // Values no fresh city has, so the checks show the capture resets strength to 10 and age to 1.
    c.Str = -1;
    c.Age = 40;

    UnloadUnitP(neutral, tank, neutral, 0);

    EXPECT_TRUE(c.Alv);
    EXPECT_EQ(c.Typ, Typ::City);
    EXPECT_EQ(c.Cat, Cat::CityOrStructure);
    EXPECT_EQ(c.Own, Own::Green);
    EXPECT_EQ(c.Str, 10);
    EXPECT_EQ(c.Age, 1);
    EXPECT_EQ(c.Val, 150) << "its income stays";
    EXPECT_EQ(spriteImage(GetICIF(neutral)).picture, Typ::City);
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{45});
    // The whole stats table must still equal its default, not just the City row.
    EXPECT_EQ(gintMyUnitStats, decltype(gintMyUnitStats){}) << "no kill is counted for a neutral city";
    EXPECT_EQ(piece(w.square(12, 12)).OcI, neutral);
}

// Taking a Red city kills its three defenders, counts the city as a kill, and resets its orders.
TEST_F(UnloadUnit, AnEnemyCityTakenLosesItsGarrisonAndGetsItsIncomeBack)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Red, 20, 20);
    w.start();
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 20, 19);
    const int32_t g1 = w.unit(Typ::Infantry, Own::Red, 20, 20);
    const int32_t g2 = w.unit(Typ::Infantry, Own::Red, 20, 20);
    const int32_t g3 = w.unit(Typ::Artillery, Own::Red, 20, 20);
    // Income sits in Pat with Val at 0; after capture Val is 150 and Pat 0.
    piece(city).Val = 0;
    piece(city).Pat = 150;
    piece(city).Ord = Ord::Bombed;

    UnloadUnitP(city, tank, city, 0);

    for (int32_t g : {g1, g2, g3})
        EXPECT_FALSE(piece(g).Alv) << g;
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Killed, 2);
    EXPECT_EQ(gintMyUnitStats[Typ::Artillery].Killed, 1);
    EXPECT_EQ(gintMyUnitStats[Typ::City].Killed, 1);
    EXPECT_EQ(piece(city).Own, Own::Green);
    EXPECT_EQ(piece(city).Val, 150);
    EXPECT_EQ(piece(city).Pat, 0);
    EXPECT_EQ(piece(city).Ord, Ord::None);
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{47});
    // A square next to the city is explored for Green after the capture.
    EXPECT_EQ(piece(w.square(20, 21)).Mis, View::Explored) << "the new owner looks around";
}

TEST_F(UnloadUnit, TakingTheEnemyCapitalEndsTheGame)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 25, 24);
    // The Red capital's strength is set to 0 before Green's tank takes it.
    piece(glngRedCapital).Str = 0;
    ScriptedPrompts prompts;
    std::string shown;
    // Expected in this order: the victory screen, whose title is kept, then scores, then the
    // report.
    prompts.expectModal("frmVictoryScreen", [&](QDialog& d) {
        shown = d.windowTitle().toStdString();
        return 0;
    });
    prompts.expectModal("frmScores", [](QDialog&) { return 0; });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });

    UnloadUnitP(glngRedCapital, tank, glngRedCapital, 0);

    EXPECT_FALSE(piece(glngRedCapital).Alv) << "a capital is destroyed, not captured";
    EXPECT_TRUE(gbolGameOver);
    EXPECT_TRUE(gbolEndGameDone) << "the end of the game has run";
    // rfind from position 0 returns 0 only when the title starts with " VICTORY FOR".
    EXPECT_EQ(shown.rfind(" VICTORY FOR", 0), 0u) << shown;
}

// A world built without a second capital (index 0) has none to lose.
TEST_F(UnloadUnit, AWorldWithOneCapitalGoesOnAfterAKill)
{
    // A bare World, not twoCapitalsWorld, with a single Green city; Red's infantry dying must not
    // end the game.
    World w(30, 30);
    w.land(2, 2, 28, 28);
    w.city(Own::Green, 3, 3);
    w.start();
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 11);
    UnloadUnitP(infantry, 0, infantry, 0);
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_FALSE(gbolGameOver);
}

TEST_F(UnloadUnit, AnInfantryKilledByATank)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 10, 11);
    // The tank is the current unit and the infantry its target, and the frame counter starts at 0,
    // so the 8 checked below comes from this removal.
    gCPI = tank;
    glngTargetPiece = infantry;
    gbytAnimationFrame = 0;

    UnloadUnitP(infantry, tank, infantry, 0);

    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{42});
    EXPECT_EQ(gbytAnimationFrame, 8) << "the death explosion played its eight frames";
    EXPECT_EQ(gintMyUnitStats[Typ::Infantry].Killed, 1);
    EXPECT_EQ(piece(w.square(10, 11)).OcT, OcT::Empty);
    // The slot is cleared to type 0 but keeps Own, so a dead slot is not fully blanked.
    EXPECT_EQ(piece(infantry).Typ, 0);
    EXPECT_EQ(piece(infantry).Own, Own::Red) << "a dead slot keeps its owner";
    EXPECT_FALSE(gbolGameOver);
}

// The computer's wolf pack: the first member takes the lead, the rest of
// the pack follows it.
TEST_F(UnloadUnit, ASunkPackLeaderHandsThePackToItsFirstMember)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t leader = w.unit(Typ::Submarine, Own::Red, 29, 5);
    const int32_t first = w.unit(Typ::Submarine, Own::Red, 29, 7);
    const int32_t second = w.unit(Typ::Submarine, Own::Red, 29, 9);
    const int32_t stranger = w.unit(Typ::Submarine, Own::Red, 29, 11);
    // Pack membership is Pat holding the leader's index; the stranger keeps Pat 0 and is outside
    // the pack.
    for (int32_t s : {leader, first, second})
        piece(s).Pat = leader;
    UnloadUnitP(leader, 0, leader, 0);
    // After the leader dies the first member points at itself and the second follows it; the
    // stranger is untouched.
    EXPECT_EQ(piece(first).Pat, first);
    EXPECT_EQ(piece(second).Pat, first);
    EXPECT_EQ(piece(stranger).Pat, 0);
}

TEST_F(UnloadUnit, DeathSoundsByType)
{
    // Sound expected for each type's death; the Mine shares 44 with the sunk transport above.
    const struct {
        uint8_t type;
        int16_t sound;
    } rows[] = {{Typ::Spy, 42}, {Typ::Appache, 43}, {Typ::NuclearMissile, 46}, {Typ::Mine, 44},
                {Typ::Patriot, 47}};
    for (const auto& r : rows) {
        SCOPED_TRACE(int{r.type});
        // SetUp runs once per test, so each row rebuilds the world, resets the combat state and
        // clears the sound log itself.
        World w = twoCapitalsWorld();
        w.start();
        freshCombatState();
        sounds.numbers.clear();
        const int32_t p = w.unit(r.type, Own::Red, 10, 11);
        UnloadUnitP(p, 0, p, 0);
        EXPECT_EQ(sounds.numbers, std::vector<int16_t>{r.sound});
        EXPECT_FALSE(piece(p).Alv);
    }
}

} // namespace
