// Hiding and sighting: which seer sees which piece at which distance, in the
// local check, after the other machine's move and after the computer's;
// waking the seer; hiding the enemy again at the end of a network turn.

#include "combat_fixture.h"

#include "combat/invisibility.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "network/data_in.h"
#include "network/messages.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// shown and hide read and set the visible flag of the sprite image that GetICIF gives for a piece.
// Each test hides a piece first, so a true result can only come from the sighting call under test
// revealing it.
bool shown(int32_t p) { return spriteImage(GetICIF(p)).visible; }
void hide(int32_t p) { spriteImage(GetICIF(p)).visible = false; }

// Each test starts from fresh combat state, with Green (player 1) to move, wake-up on and a
// sighting chance of 50. TearDown puts the game type back to one player because several tests
// switch to a network game. sounds collects the numbers of the sounds played.
class Sighting : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshCombatState();
        gbolWakeUpOn = true;
        gbytWhosTurn = 1;
        gintSightingChance = 50;
    }
    void TearDown() override { gbytGameType = GameType::OnePlayer; }
    SoundLog sounds;
};

// A seer of this side looks around (rows 29 and 28 are open water, land
// elsewhere keeps its pieces apart).
TEST_F(Sighting, WhoSeesWhomInTheLocalCheck)
{
    // A seer of type seer is placed for Green, and the piece seen of type seen for seenOwner on
    // the same row, columnsAway columns to its right. seenAfter is whether the seen piece must be
    // visible after the seer looks.
    struct Row {
        const char* name;
        uint8_t seer, seen, seenOwner;
        int16_t columnsAway;
        bool seenAfter;
    } rows[] = {
        {"a Submarine next to a Battleship stays hidden", Typ::Battleship, Typ::Submarine, Own::Red, 1, false},
        {"a Submarine next to a Destroyer is seen", Typ::Destroyer, Typ::Submarine, Own::Red, 1, true},
        {"a Submarine two squares from a Destroyer stays hidden", Typ::Destroyer, Typ::Submarine, Own::Red, 2, false},
        {"an ICBM Sub next to a Destroyer is seen", Typ::Destroyer, Typ::IcbmSub, Own::Red, 1, true},
        {"a Mine next to a Cruiser is seen", Typ::Cruiser, Typ::Mine, Own::Red, 1, true},
        {"a Mine next to a Destroyer stays hidden", Typ::Destroyer, Typ::Mine, Own::Red, 1, false},
        {"a Transport two squares off is seen", Typ::Submarine, Typ::Transport, Own::Red, 2, true},
        {"a Transport three squares off stays hidden", Typ::Battleship, Typ::Transport, Own::Red, 3, false},
        {"an own Transport is not sighted", Typ::Battleship, Typ::Transport, Own::Green, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row builds its own world, so pieces from an earlier row can neither sight nor crowd
        // this one.
        World w = twoCapitalsWorld();
        w.start();
        // Both pieces stand on row 29, the open-water row. The seer is at column 10 and the seen
        // piece at 10 + columnsAway, so a row with columnsAway 2 puts it at column 12.
        const int32_t seer = w.unit(r.seer, Own::Green, 29, 10);
        const int32_t seen = w.unit(r.seen, r.seenOwner, 29, static_cast<int16_t>(10 + r.columnsAway));
        hide(seen);
        // The check is for this one seer; every call in these tests passes 0 as the second
        // argument.
        InvisibilityUpdateP(seer, 0);
        EXPECT_EQ(shown(seen), r.seenAfter);
    }
}

TEST_F(Sighting, SpiesSeeOnlySpiesAndNeutralCitiesAreSeenByAll)
{
    World w = twoCapitalsWorld();
    const int32_t neutral = w.city(Own::Neutral, 10, 12);
    w.start();
    // The enemy spy at (10, 9) is next to Green's spy, and the neutral city at (10, 12) is two
    // columns from it. The second enemy spy at (14, 11) is next to the Infantry only, so only the
    // Infantry's look could reveal it.
    const int32_t spy = w.unit(Typ::Spy, Own::Green, 10, 10);
    const int32_t enemySpy = w.unit(Typ::Spy, Own::Red, 10, 9);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 14, 10);
    const int32_t enemySpy2 = w.unit(Typ::Spy, Own::Red, 14, 11);
    for (int32_t p : {neutral, enemySpy, enemySpy2})
        hide(p);
    InvisibilityUpdateP(spy, 0);
    InvisibilityUpdateP(infantry, 0);
    EXPECT_TRUE(shown(enemySpy));
    EXPECT_TRUE(shown(neutral));
    EXPECT_FALSE(shown(enemySpy2)) << "an Infantry does not see a spy";
}

TEST_F(Sighting, ASentryWakesAtItsFirstSightingOnly)
{
    World w = twoCapitalsWorld();
    w.start();
    // The enemy tank is two columns from the sentry. The first look reveals it, clears both the
    // Sentry order and the Patrol mission, plays sound 14, and sets the sprite's picture to the
    // tank's type.
    const int32_t sentry = w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t enemy = w.unit(Typ::LiteTank, Own::Red, 10, 12);
    piece(sentry).Ord = Ord::Sentry;
    piece(sentry).Mis = Mis::Patrol;
    hide(enemy);
    InvisibilityUpdateP(sentry, 0);
    EXPECT_EQ(piece(sentry).Ord, Ord::None);
    EXPECT_EQ(piece(sentry).Mis, Mis::None);
    EXPECT_EQ(sounds.numbers, std::vector<int16_t>{14});
    EXPECT_EQ(spriteImage(GetICIF(enemy)).picture, Typ::LiteTank);

    // The enemy is not hidden again, so the second look finds it already in sight. The sentry
    // order set back here must survive that look, and no sound may play.
    piece(sentry).Ord = Ord::Sentry;
    sounds.numbers.clear();
    InvisibilityUpdateP(sentry, 0);
    EXPECT_EQ(piece(sentry).Ord, Ord::Sentry) << "an enemy already in sight wakes nobody";
    EXPECT_TRUE(sounds.numbers.empty());
}

TEST_F(Sighting, WithWakeUpOffTheSentrySleepsOn)
{
    World w = twoCapitalsWorld();
    w.start();
    // Wake-up is switched off after the world starts but before the pieces are placed. The enemy
    // is still revealed, but the sentry's order is left alone.
    gbolWakeUpOn = false;
    const int32_t sentry = w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t enemy = w.unit(Typ::LiteTank, Own::Red, 10, 11);
    piece(sentry).Ord = Ord::Sentry;
    hide(enemy);
    InvisibilityUpdateP(sentry, 0);
    EXPECT_TRUE(shown(enemy));
    EXPECT_EQ(piece(sentry).Ord, Ord::Sentry);
}

// Mend: a bombed city that sights an enemy keeps its bombing, so its income
// comes back when the bombing has run its course.
TEST_F(Sighting, ABombedCityStaysBombedWhenItSightsAnEnemy)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 10, 10);
    w.start();
    const int32_t enemy = w.unit(Typ::LiteTank, Own::Red, 10, 11);
    piece(city).Ord = Ord::Bombed;
    hide(enemy);
    // No unit looks here: only the start-of-turn routine for Green runs, and the Green city one
    // column from the enemy is what reveals it.
    InvisibliltyBeginningOfTurnP(Own::Green);
    EXPECT_TRUE(shown(enemy)) << "cities look around at the start of the turn";
    EXPECT_EQ(piece(city).Ord, Ord::Bombed);
}

TEST_F(Sighting, NothingHidesWhilePiecesAreVisible)
{
    World w = twoCapitalsWorld();
    w.start();
    // With all pieces visible, neither the network end-of-turn hiding nor a seer's look changes
    // any sprite's visible flag, in either direction.
    gbolAllPiecesVisible = true;
    const int32_t seer = w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t enemy = w.unit(Typ::LiteTank, Own::Red, 10, 11);
    gbytGameType = GameType::Network;
    hide(enemy);
    InvisibilityUpdateP(seer, 0);
    EXPECT_FALSE(shown(enemy)) << "nothing is sighted";
    spriteImage(GetICIF(enemy)).visible = true;
    InvisibilityMakeEnemyInvisibleP();
    EXPECT_TRUE(shown(enemy)) << "nothing is hidden";
}

// The other machine's piece moved (message 46): this machine's pieces see it
// at 1 square always, at 2 with the day's chance; spies and subs only from
// the next square by their hunter; a carried missile not at all.
TEST_F(Sighting, TheOtherMachinesMovedPiece)
{
    // The seer belongs to Red and the moved piece to Green, with this machine set as the
    // non-master in a network game. chance becomes the sighting chance for the row, and
    // movedIsCarried puts a Green Aircraft Carrier on the moved piece's square first.
    struct Row {
        const char* name;
        uint8_t seer, moved;
        int16_t columnsAway;
        int16_t chance;
        bool movedIsCarried;
        bool seen;
    } rows[] = {
        {"an Infantry next to a local piece", Typ::Infantry, Typ::Infantry, 1, 0, false, true},
        {"two squares off with no chance", Typ::Infantry, Typ::Infantry, 2, 0, false, false},
        {"two squares off with a sure chance", Typ::Infantry, Typ::Infantry, 2, 100, false, true},
        {"a Submarine next to a Battleship", Typ::Battleship, Typ::Submarine, 1, 100, false, false},
        {"a Submarine next to a Destroyer", Typ::Destroyer, Typ::Submarine, 1, 0, false, true},
        {"a Mine next to a Transport: the ordinary rule", Typ::Transport, Typ::Mine, 1, 0, false, true},
        {"a Spy next to an Infantry", Typ::Infantry, Typ::Spy, 1, 100, false, false},
        {"a carried missile", Typ::Infantry, Typ::TacticalMissile, 1, 100, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w = twoCapitalsWorld();
        w.start();
        // Rows where either type is Destroyer or later in the type order go on water row 29; the
        // rest go on land row 10.
        const bool sea = r.seer >= Typ::Destroyer || r.moved >= Typ::Destroyer;
        const int16_t row = sea ? 29 : 10;
        w.unit(r.seer, Own::Red, row, 10);
        // A carrier placed first tops the square the missile rides on.
        if (r.movedIsCarried)
            w.unit(Typ::AircraftCarrier, Own::Green, row, 11);
        const int32_t moved = w.unit(r.moved, Own::Green, row, static_cast<int16_t>(10 + r.columnsAway));
        gbytGameType = GameType::Network;
        gbolIsMaster = false;
        gintSightingChance = r.chance;
        hide(moved);
        // Message 46 carries the moved piece's index padded to five digits. Besides any sighting,
        // the receiver makes that piece the current one.
        DataInP("46" + zeroPadded(moved, 5));
        EXPECT_EQ(shown(moved), r.seen);
        EXPECT_EQ(gCPI, moved);
        // These settings are restored inside the loop because TearDown only runs after the last
        // row.
        gbolIsMaster = true;
        gbytGameType = GameType::OnePlayer;
    }
}

TEST_F(Sighting, TheComputersMovedPieceIsSeenByTheHumansPieces)
{
    World w = twoCapitalsWorld();
    w.start();
    w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 12);
    const int32_t far = w.unit(Typ::LiteTank, Own::Red, 10, 13);
    w.unit(Typ::Battleship, Own::Green, 29, 10);
    const int32_t sub = w.unit(Typ::Submarine, Own::Red, 29, 11);
    for (int32_t p : {tank, far, sub})
        hide(p);
    // Only the computer's pieces are updated. The tank two columns from the Infantry is seen and
    // the one three columns away is not. The submarine next to the Battleship stays hidden, and
    // the animation frame counter is expected to stand at 1 afterwards.
    for (int32_t p : {tank, far, sub})
        InvisibilityCpuUpdateP(p);
    EXPECT_TRUE(shown(tank)) << "two squares from a human piece";
    EXPECT_FALSE(shown(far));
    EXPECT_FALSE(shown(sub)) << "only a Destroyer sees a submarine";
    EXPECT_EQ(gbytAnimationFrame, 1);
}

TEST_F(Sighting, TheEnemysUnitsHideAgainAtTheEndOfTheTurn)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t own = w.unit(Typ::Infantry, Own::Green, 10, 10);
    const int32_t enemy = w.unit(Typ::LiteTank, Own::Red, 10, 12);
    gbytGameType = GameType::Network;
    // At the end of a network turn Red's tank is hidden again, while Green's own unit and Red's
    // capital keep their visible flag.
    InvisibilityMakeEnemyInvisibleP();
    EXPECT_FALSE(shown(enemy));
    EXPECT_TRUE(shown(own));
    EXPECT_TRUE(shown(glngRedCapital)) << "cities stay in sight";
}

TEST_F(Sighting, ASightingMessageForNoLivePieceIsRefused)
{
    World w = twoCapitalsWorld();
    w.start();
    // The piece records and the current piece are kept so that each refused message can be shown
    // to change neither.
    const std::vector<PieceInfo> before = Gpiece;
    const int32_t current = gCPI;
    // The bad texts are a low index, an index with no live piece, an index past the records, a
    // four-digit field and a field with a sign. Each one must be logged exactly once.
    for (const std::string bad : {"4600005", "4600903", "4699999", "461234", "46-0903"}) {
        SCOPED_TRACE(bad);
        const NewLogLines logged;
        DataInP(bad);
        EXPECT_EQ(logged().size(), 1u);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(gCPI, current);
    }
}

} // namespace
