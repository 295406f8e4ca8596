/*
 * Checks the sea behaviours AiUnitDestroyerP and AiUnitSubP, and the skill-based sonar and
 * capital-watch radii, on a map with land in rows 1 to 5 and open water below. Each test places
 * ships with ship and calls start. It then adjusts fields such as Pat, Str or Hnt, runs the
 * behaviour once or more, and reads Hnt, Mis, Ord and Des. SetUp sets skill 5 and clears the
 * guilty nuke sub and the attacking sub lists, so every test starts with no remembered sub. The
 * static skill helper keeps the global skill level and the search radius in step and is called
 * again inside loops that vary the skill.
 */
#include "ai/ai_state.h"
#include "ai/behaviour_subs.h"
#include "ai/behaviours.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/setup_outputs.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// Land along the north (rows 1 to 5) with Green's capital at (2, 2) and
// Red's at (2, 28); open water from row 6 down.
class SeaWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t greenCapital = 0, redCapital = 0;
    void SetUp() override
    {
        w.land(1, 1, 5, 30);
        greenCapital = w.city(Own::Green, 2, 2);
        redCapital = w.city(Own::Red, 2, 28);
        skill(5);
        glngGuiltyNukeSub = 0;
        glngAttackingSubs.assign(1, 0);
        glngAttackingSubSquares.assign(1, 0);
        gintAttackingSubCount = 0;
    }
    // (level - 1) / 4 + 2 gives a search radius of 2 for skills 1 to 4, 3 for 5 to 8 and 4 for 9
    // and 10; for example, skill 5 gives 4 / 4 + 2 = 3.
    static void skill(uint8_t level)
    {
        gbytSkillLevel = level;
        gintAiSearchRadius = static_cast<int16_t>((level - 1) / 4 + 2);
    }
    // Places a ship and sets only its speed, to what GetMaxSpeedF gives for the type.
    int32_t ship(uint8_t type, uint8_t owner, int16_t row, int16_t column)
    {
        const int32_t s = w.unit(type, owner, row, column);
        piece(s).Spd = GetMaxSpeedF(0, type);
        return s;
    }
};

} // namespace

TEST(AiRadii, SonarAndCapitalWatchGrowWithSkill)
{
    // Sonar is 1 through skill 4, 2 from skill 5 to 8 and 3 at skills 9 and 10. The capital watch
    // is 6 through skill 4, 7 from skill 5 to 7 and 8 from skill 8.
    const int16_t sonar[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    const int16_t watch[] = {6, 6, 6, 6, 7, 7, 7, 8, 8, 8};
    for (uint8_t s = 1; s <= 10; ++s) {
        EXPECT_EQ(aiSonarRadius(s), sonar[s - 1]) << "skill " << int{s};
        EXPECT_EQ(aiCapitalWatchRadius(s), watch[s - 1]) << "skill " << int{s};
    }
}

// An ICBM Sub 2 squares off is heard from skill 5, not at skill 4.
TEST_F(SeaWorld, DestroyerSonarReachesFartherWithSkill)
{
    // The sub at (15, 17) is 2 columns from the destroyer at (15, 15). Sonar reaches 1 square at
    // skill 4 and 2 squares at skills 5 and 9, which gives the expected heard flags.
    for (const auto& [level, heard] : {std::pair<uint8_t, bool>{4, false}, {5, true}, {9, true}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 5, 30);
        fresh.city(Own::Green, 2, 2);
        fresh.city(Own::Red, 2, 28);
        skill(level);
        const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 15, 15);
        const int32_t sub = ship(Typ::IcbmSub, Own::Green, 15, 17);
        fresh.start();

        AiUnitDestroyerP(destroyer);

        EXPECT_EQ(piece(destroyer).Hnt == sub, heard) << "skill " << int{level};
        EXPECT_EQ(piece(destroyer).Ord, Ord::Destination) << "it hunts or patrols";
    }
}

// An ICBM Sub 8 squares from the Red capital: watched at skill 8, not at 4.
TEST_F(SeaWorld, CapitalGuardWatchesFartherWithSkill)
{
    // The sub at (10, 28) is 8 rows below the Red capital at (2, 28) and 8 squares from the
    // destroyer at (6, 20), out of sonar reach. Only the capital watch can find it: radius 6 at
    // skill 4, 8 at skill 8.
    for (const auto& [level, seen] : {std::pair<uint8_t, bool>{4, false}, {8, true}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 5, 30);
        fresh.city(Own::Green, 2, 2);
        const int32_t capital = fresh.city(Own::Red, 2, 28);
        skill(level);
        const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 6, 20);
        const int32_t sub = ship(Typ::IcbmSub, Own::Green, 10, 28);
        fresh.start();
        // Pat names the capital, which makes this destroyer the capital's guard.
        piece(destroyer).Pat = capital;

        AiUnitDestroyerP(destroyer);

        EXPECT_EQ(piece(destroyer).Hnt == sub, seen) << "skill " << int{level};
    }
}

TEST_F(SeaWorld, DestroyerTakesOnlyShipsWellWeakerThanItself)
{
    struct Case {
        int16_t own, theirs;
        bool hunted;
    };
    // At strengths 12 and 8 alike, a cruiser 3 points weaker is expected to be hunted and one 2
    // points weaker is not.
    for (const Case c : {Case{12, 9, true}, Case{12, 10, false}, Case{8, 5, true}, Case{8, 6, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 5, 30);
        fresh.city(Own::Green, 2, 2);
        fresh.city(Own::Red, 2, 28);
        const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 15, 15);
        const int32_t cruiser = ship(Typ::Cruiser, Own::Green, 20, 15);
        fresh.start();
        // Str is written after start so each case fixes both strengths.
        piece(destroyer).Str = c.own;
        piece(cruiser).Str = c.theirs;

        AiUnitDestroyerP(destroyer);

        EXPECT_EQ(piece(destroyer).Hnt == cruiser, c.hunted) << c.own << " against " << c.theirs;
    }
}

TEST_F(SeaWorld, EnemyDestroyerIsHuntedWhateverItsStrength)
{
    const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 15, 15);
    // Neither destroyer's strength is set here, unlike the cruiser cases, and the enemy is still
    // expected to be hunted.
    const int32_t enemy = ship(Typ::Destroyer, Own::Green, 17, 16);
    w.start();

    AiUnitDestroyerP(destroyer);

    EXPECT_EQ(piece(destroyer).Hnt, enemy);
    EXPECT_EQ(piece(destroyer).Mis, Mis::Hunt);
}

TEST_F(SeaWorld, ChopperIsAnInvaderOnlyOverWater)
{
    const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 7, 10);
    // Row 5 is the last land row, so this chopper is over land, 2 rows from the destroyer at (7,
    // 10), and is not expected to be chosen.
    const int32_t overLand = ship(Typ::TransportChopper, Own::Green, 5, 10);
    w.start();

    AiUnitDestroyerP(destroyer);
    EXPECT_NE(piece(destroyer).Hnt, overLand);

    // A second chopper is added after start over water at (8, 12), 2 squares off, and the same
    // destroyer is then expected to pick it.
    const int32_t overWater = ship(Typ::TransportChopper, Own::Green, 8, 12);
    AiUnitDestroyerP(destroyer);
    EXPECT_EQ(piece(destroyer).Hnt, overWater);
}

TEST_F(SeaWorld, HomeCityDestroyerHeadsHomeFromNineSquaresAndPatrolsWithinEight)
{
    // (11, 20) is 9 rows and 8 columns from the capital at (2, 28); the distance is the larger
    // gap, 9, as the assert checks.
    const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 11, 20);
    w.start();
    piece(destroyer).Pat = redCapital;
    ASSERT_EQ(CheckDistanceF(destroyer, redCapital), 9);

    AiUnitDestroyerP(destroyer);
    EXPECT_EQ(piece(destroyer).Des, piece(redCapital).Loc);
    EXPECT_EQ(piece(destroyer).Mis, Mis::None);

    // One row nearer, 8 squares off, the destroyer should patrol instead, so the stale Des at (12,
    // 12) must give way to a square 2 from it.
    piece(destroyer).Loc = w.square(10, 20);
    piece(destroyer).Des = w.square(12, 12);
    AiUnitDestroyerP(destroyer);
    ASSERT_GT(piece(destroyer).Des, 0);
    EXPECT_EQ(CheckDistanceF(destroyer, piece(destroyer).Des), 2) << "a patrol square 2 from itself";
}

TEST_F(SeaWorld, PackSubStrikesATroopShipBeforeANearerBattleship)
{
    const int32_t leader = ship(Typ::Battleship, Own::Red, 25, 25);
    const int32_t sub = ship(Typ::Submarine, Own::Red, 15, 15);
    // The Green Battleship at (15, 16) is 1 square from the sub and the Transport at (17, 15) is 2
    // squares off, yet the Transport is the expected prey.
    ship(Typ::Battleship, Own::Green, 15, 16);
    const int32_t transport = ship(Typ::Transport, Own::Green, 17, 15);
    w.start();
    piece(sub).Pat = leader;

    AiUnitSubP(sub);

    EXPECT_EQ(piece(sub).Hnt, transport);
    EXPECT_EQ(piece(sub).Mis, Mis::Hunt);
}

TEST_F(SeaWorld, PackSubWithNothingNearFollowsItsLeader)
{
    const int32_t leader = ship(Typ::Battleship, Own::Red, 25, 25);
    const int32_t sub = ship(Typ::Submarine, Own::Red, 15, 15);
    w.start();
    // Pat names a Battleship, which makes the sub a pack member; with no prey it is expected to
    // take the leader's square with no mission.
    piece(sub).Pat = leader;
    piece(sub).Hnt = 0;

    AiUnitSubP(sub);

    EXPECT_EQ(piece(sub).Mis, Mis::None);
    EXPECT_EQ(piece(sub).Ord, Ord::Destination);
    EXPECT_EQ(piece(sub).Des, piece(leader).Loc);
}

// The Transport hides under a Destroyer, which is no prey for a sub: the
// far Battleship is the nearest ship in view.
TEST_F(SeaWorld, FreeSubHuntsTheNearestBigShipOnTopOfItsSquareAnywhere)
{
    const int32_t sub = ship(Typ::Submarine, Own::Red, 15, 15);
    // The Destroyer and Transport share (18, 18), 3 squares off. The Battleship at (29, 29) is 14
    // squares away, far past the search radius of 3, and is still expected.
    ship(Typ::Destroyer, Own::Green, 18, 18);
    const int32_t hidden = ship(Typ::Transport, Own::Green, 18, 18);
    const int32_t far = ship(Typ::Battleship, Own::Green, 29, 29);
    w.start();

    AiUnitSubP(sub);

    EXPECT_NE(piece(sub).Hnt, hidden);
    EXPECT_EQ(piece(sub).Hnt, far);
    EXPECT_EQ(piece(sub).Ord, Ord::Destination);
}

TEST_F(SeaWorld, UndamagedFreeSubWithNoPreyKeepsItsOrdersCleared)
{
    const int32_t sub = ship(Typ::Submarine, Own::Red, 15, 15);
    w.start();
    // Stale orders are set after start; the sub is expected to drop them rather than keep sailing
    // to (20, 20).
    piece(sub).Ord = Ord::Destination;
    piece(sub).Des = w.square(20, 20);

    AiUnitSubP(sub);

    EXPECT_EQ(piece(sub).Ord, Ord::None);
    EXPECT_EQ(piece(sub).Des, 0);
    EXPECT_EQ(piece(sub).Mis, Mis::None);
}

TEST_F(SeaWorld, DestroyerChasesTheGuiltyIcbmSubWhileItLives)
{
    const int32_t destroyer = ship(Typ::Destroyer, Own::Red, 15, 15);
    const int32_t guilty = ship(Typ::IcbmSub, Own::Green, 28, 28);
    w.start();
    // The guilty sub is 13 squares off, and the destroyer already hunts it with a stale
    // destination at (20, 20) that should be replaced by the sub's square.
    glngGuiltyNukeSub = guilty;
    piece(destroyer).Hnt = guilty;
    piece(destroyer).Mis = Mis::Hunt;
    piece(destroyer).Ord = Ord::Destination;
    piece(destroyer).Des = w.square(20, 20);

    AiUnitDestroyerP(destroyer);
    EXPECT_EQ(piece(destroyer).Des, piece(guilty).Loc) << "13 squares off, beyond every search";
    EXPECT_EQ(piece(destroyer).Hnt, guilty);

    piece(guilty).Alv = false;
    AiUnitDestroyerP(destroyer);
    EXPECT_EQ(piece(destroyer).Hnt, 0) << "a sunk sub is not chased: the Destroyer patrols";
}

// The capital lies inland: the sub goes to the port it can reach.
TEST_F(SeaWorld, WeakFreeSubRepairsEvenBesideABattleshipAndADamagedOneWithNoPrey)
{
    struct Case {
        int16_t strength;
        bool battleshipNear;
    };
    // Strength 3 is expected to send the sub to repair even with a Green Battleship beside it.
    // Strength 4 is expected to send it to repair as well when nothing is near.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 5, 30);
        fresh.city(Own::Green, 2, 2);
        fresh.city(Own::Red, 2, 28);
        // A Red city on the coast at row 5, 3 rows above the sub. The Red capital at (2, 28) sits
        // inland, 3 rows from the water, so the port is the expected destination.
        const int32_t port = fresh.city(Own::Red, 5, 20);
        const int32_t sub = ship(Typ::Submarine, Own::Red, 8, 20);
        if (c.battleshipNear)
            ship(Typ::Battleship, Own::Green, 8, 21);
        fresh.start();
        piece(sub).Str = c.strength;

        AiUnitSubP(sub);

        EXPECT_EQ(piece(sub).Mis, Mis::Repair) << "strength " << c.strength;
        EXPECT_EQ(piece(sub).Ord, Ord::Destination);
        EXPECT_EQ(piece(sub).Des, piece(port).Loc);
    }
}
