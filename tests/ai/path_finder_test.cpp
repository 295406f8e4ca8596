#include "ai/path_finder.h"
#include "ai/path_state.h"
#include "ai/quick_paths.h"
#include "fake_clock.h"
#include "literal_path_finder.h"
#include "path_maps.h"

#include "model/geometry.h"
#include "model/pieces.h"
#include "display/sound_switches.h"
#include "setup/game_state.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct Answer {
    bool found;
    int16_t row, col;
    std::string path;
    uint8_t ord, mis;
    int32_t des;

    bool operator==(const Answer&) const = default;
};

Answer ask(bool (*finder)(int32_t, int32_t), int32_t mover, int32_t target)
{
    gintNextRow = 0;
    gintNextCol = 0;
    gCPI = mover;
    const bool found = finder(mover, target);
    const PieceInfo& m = piece(mover);
    return {found, gintNextRow, gintNextCol, m.PathStr, m.Ord, m.Mis, m.Des};
}

std::ostream& operator<<(std::ostream& os, const Answer& a)
{
    return os << (a.found ? "found" : "not found") << " next (" << a.row << "," << a.col << ") path '" << a.path
              << "' Ord " << int{a.ord} << " Mis " << int{a.mis} << " Des " << a.des;
}

// Runs the game's finder and the plain one on the same world, from the same
// starting records, and returns both answers.
std::pair<Answer, Answer> bothFinders(bool land, int32_t mover, int32_t target, FakeClock* clock = nullptr)
{
    const std::vector<PieceInfo> before = Gpiece;
    if (clock)
        clock->ms = 1000;
    const Answer fast = land ? ask(AiFindPathLandF, mover, target) : ask(AiFindPathWaterF, mover, target);
    Gpiece = before;
    if (clock)
        clock->ms = 1000;
    const Answer plain = land ? ask(literal::AiFindPathLandF, mover, target) : ask(literal::AiFindPathWaterF, mover, target);
    return {fast, plain};
}

int32_t sq(int16_t r, int16_t c) { return (r - 1) * int32_t{gintMapColumns} + c; }

} // namespace

// On hundreds of seeded maps (several sizes and land shares, islands that
// cut the target off, targets next to the mover, cities of both sides,
// mazes) the game's finder answers exactly as the plain list-scanning walk.
TEST(PathFinderDifferential, SameAnswersAsThePlainWalk)
{
    FakeClock clock; // never advances: no search runs out of time
    std::mt19937 rng(20261212);
    int cases = 0, found = 0, notFound = 0, adjacent = 0;
    const int16_t sizes[] = {30, 40, 50};
    const double shares[] = {0.35, 0.55, 0.75, 0.9};
    for (int round = 0; round < 30; ++round) {
        for (int16_t n : sizes) {
            for (double share : shares) {
                const bool land = (round + cases) % 2 == 0;
                const bool adjacentTarget = round % 10 == 3;
                World w(n, n);
                const PathMap map = randomPathMap(w, rng, n, land ? share : 1.0 - share, land, adjacentTarget);
                if (map.mover == 0)
                    continue;
                w.start();
                const NewLogLines logged;
                const auto [fast, plain] = bothFinders(land, map.mover, map.target);
                ASSERT_EQ(fast, plain) << "map " << cases << " size " << n << " land " << land;
                ASSERT_TRUE(logged().empty()) << logged().front();
                ++cases;
                (fast.found ? found : notFound)++;
                adjacent += adjacentTarget;
            }
        }
    }
    for (int i = 0; i < 20; ++i) {
        const int16_t n = i % 2 ? 31 : 41;
        World w(n, n);
        const PathMap map = mazePathMap(w, rng, n, i % 4 < 2);
        w.start();
        const auto [fast, plain] = bothFinders(i % 4 < 2, map.mover, map.target);
        ASSERT_EQ(fast, plain) << "maze " << i;
        EXPECT_TRUE(fast.found) << "maze " << i;
        ++cases;
    }
    EXPECT_GE(cases, 300);
    EXPECT_GT(found, 50);
    EXPECT_GT(notFound, 50);
    EXPECT_GT(adjacent, 20);
}

// Targets in another sea, in a walled lake, on the wall between two seas or
// beyond it where only one side's city joins them: the finders answer "no
// route" without the walk, exactly as the walk does, and the quick water
// test answers as the walk.
TEST(PathFinderDifferential, SameAnswersWhenTheTargetLiesInAnotherSea)
{
    FakeClock clock;
    std::mt19937 rng(20261226);
    int routes = 0, none = 0;
    for (int i = 0; i < 90; ++i) {
        const int16_t n = static_cast<int16_t>(24 + 4 * (i % 3));
        World w(n, n);
        const PathMap map = seasPathMap(w, rng, n);
        if (map.mover == 0)
            continue;
        w.start();
        gbytGameType = i % 4 == 0 ? GameType::Network : GameType::OnePlayer;
        const std::vector<PieceInfo> before = Gpiece;
        const auto [fast, plain] = bothFinders(false, map.mover, map.target);
        ASSERT_EQ(fast, plain) << "map " << i;
        Gpiece = before;
        if (CheckDistanceF(map.mover, map.target) > 1) {
            ASSERT_EQ(AiFindPathWaterQuicklyF(map.mover, map.target), plain.found) << "map " << i;
        }
        (plain.found ? routes : none)++;
    }
    gbytGameType = GameType::OnePlayer;
    EXPECT_GT(routes, 20);
    EXPECT_GT(none, 20);
}

// Two seas joined only through a city: the route is open to the ships of the
// side that holds it, and changes with the city's owner.
TEST(PathFinderDifferential, ACityChangingHandsOpensAndClosesTheRoute)
{
    FakeClock clock;
    World w(30, 30);
    w.land(1, 15, 30, 15);
    const int32_t city = w.city(Own::Green, 10, 15);
    const int32_t green = w.unit(Typ::Destroyer, Own::Green, 10, 5);
    const int32_t red = w.unit(Typ::Destroyer, Own::Red, 20, 5);
    w.start();
    const int32_t east = w.square(12, 25);
    const struct {
        uint8_t holder;
        bool greenSails, redSails;
    } rows[] = {{Own::Green, true, false}, {Own::Red, false, true}, {Own::Neutral, false, false},
                {Own::Green, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int{row.holder});
        piece(city).Own = row.holder;
        for (const auto& [ship, sails] : {std::pair{green, row.greenSails}, std::pair{red, row.redSails}}) {
            EXPECT_EQ(AiFindPathWaterQuicklyF(ship, east), sails);
            gCPI = ship;
            EXPECT_EQ(AiFindPathWaterF(ship, east), sails);
            if (!sails) {
                EXPECT_EQ(glngPathSquareCount, 1) << "answered without a walk";
            }
            piece(ship).PathStr.clear();
            piece(ship).Ord = Ord::Destination;
            const auto [fast, plain] = bothFinders(false, ship, east);
            EXPECT_EQ(fast, plain);
            EXPECT_EQ(fast.found, sails);
        }
    }
}

// With a clock that moves on at every reading, both walks give up in the
// same step: they read it at the same moments.
TEST(PathFinderDifferential, SameAnswersWhenTheClockRunsOut)
{
    FakeClock clock;
    std::mt19937 rng(777);
    int outOfTime = 0;
    for (int i = 0; i < 60; ++i) {
        const bool land = i % 2 == 0;
        World w(40, 40);
        const PathMap map = randomPathMap(w, rng, 40, land ? 0.7 : 0.3, land, false);
        if (map.mover == 0)
            continue;
        w.start();
        clock.stepPerRead = 100 + 40 * (i % 10);
        const auto [fast, plain] = bothFinders(land, map.mover, map.target, &clock);
        ASSERT_EQ(fast, plain) << "map " << i;
        clock.stepPerRead = 0;
        piece(map.mover).PathStr.clear();
        const auto [unhurried, ignored] = bothFinders(land, map.mover, map.target, &clock);
        outOfTime += unhurried.found && !fast.found;
    }
    EXPECT_GT(outOfTime, 5) << "some searches ran out of time";
}

class PathFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.land(1, 1, 30, 30);
        gbytGameType = GameType::OnePlayer;
    }
    World world{30, 30};
    FakeClock clock;
};

// The first call searches and caches the path; after one step the next call
// reads the next group without a search (no clock reading, no pointer).
TEST_F(PathFinderTest, SecondCallAfterOneStepTakesTheCachedGroup)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 5);
    world.start();
    gCPI = tank;
    ASSERT_TRUE(AiFindPathLandF(tank, sq(5, 12)));
    EXPECT_EQ(piece(tank).PathStr, "001260012700128001290013000131");
    EXPECT_EQ(gintNextRow, 5);
    EXPECT_EQ(gintNextCol, 6);

    piece(tank).Loc = sq(5, 6);
    const int readsBefore = clock.reads;
    ASSERT_TRUE(AiFindPathLandF(tank, sq(5, 12)));
    EXPECT_EQ(gintNextCol, 7);
    EXPECT_EQ(glngPathSquareCount, 1) << "no walk ran: the visited list holds only the start";
    EXPECT_EQ(piece(tank).PathStr, "001260012700128001290013000131");
    EXPECT_EQ(clock.reads, readsBefore + 1) << "only the start time is read";

    // A target whose square is not next to the cached end forces a new search.
    ASSERT_TRUE(AiFindPathLandF(tank, sq(9, 12)));
    EXPECT_EQ(piece(tank).PathStr.substr(0, 5), "00157");
}

// The limit is read once per step; a path finished in the step in which the
// clock passes the limit is thrown away.
TEST_F(PathFinderTest, PathCompletedAsTheLimitPassesIsDiscarded)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 5);
    world.start();
    gCPI = tank;
    // Distance 7: limit 10000 ms. Readings: the start, then one per step. The
    // walk reaches (5, 11) on its 6th step.
    clock.stepPerRead = 1667; // the 6th step's reading is 6 x 1667 = 10002 after the start
    EXPECT_FALSE(AiFindPathLandF(tank, sq(5, 12)));
    EXPECT_EQ(piece(tank).PathStr, "");
    EXPECT_EQ(piece(tank).Ord, Ord::None) << "a computer piece keeps its orders";

    clock.stepPerRead = 1666; // 9996: within the limit
    EXPECT_TRUE(AiFindPathLandF(tank, sq(5, 12)));
}

TEST_F(PathFinderTest, TiesGoToTheFirstSquareInScanOrder)
{
    // Straight below the mover across water: S wins over SW and SE by
    // score; with S blocked, SW and SE tie and SW (earlier) wins.
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 5);
    piece(sq(6, 5)).Typ = Typ::Water;
    world.start();
    gCPI = tank;
    ASSERT_TRUE(AiFindPathLandF(tank, sq(9, 5)));
    EXPECT_EQ(gintNextRow, 6);
    EXPECT_EQ(gintNextCol, 4);
}

// A wall of units across a corridor: the full land finder walks through them
// (the step check deals with units), the quick land test treats them as
// blocked.
TEST_F(PathFinderTest, RouteBlockedOnlyByUnitsFullFinderYesQuickTestNo)
{
    World w(20, 20);
    w.land(5, 1, 7, 20);
    for (int16_t r = 5; r <= 7; ++r)
        w.unit(Typ::Infantry, Own::Green, r, 10);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 6, 3);
    w.start();
    gCPI = tank;
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, w.square(6, 17)));
    EXPECT_TRUE(AiFindPathLandF(tank, w.square(6, 17)));
    EXPECT_EQ(gintNextRow, 6);
    EXPECT_EQ(gintNextCol, 4);
}

TEST_F(PathFinderTest, ShipsUseTheirOwnHarboursButNotForeignCitiesOrWaterOil)
{
    // A land bridge across the sea at column 10 holds one city; a ship gets
    // through only when the city is its side's.
    World w(20, 20);
    w.land(1, 10, 20, 10);
    const int32_t port = w.city(Own::Red, 10, 10);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 5);
    w.start();
    gCPI = ship;
    EXPECT_TRUE(AiFindPathWaterF(ship, w.square(10, 15)));
    EXPECT_TRUE(AiFindPathWaterQuicklyF(ship, w.square(10, 15)));
    piece(port).Own = Own::Green;
    piece(ship).PathStr.clear();
    EXPECT_FALSE(AiFindPathWaterF(ship, w.square(10, 15)));
    EXPECT_FALSE(AiFindPathWaterQuicklyF(ship, w.square(10, 15)));
    // Water Oil closing the gap is no way through either.
    piece(port).Own = Own::Red;
    piece(w.square(10, 10)).Typ = Typ::WaterOil;
    piece(w.square(10, 10)).OcT = OcT::Empty;
    EXPECT_FALSE(AiFindPathWaterF(ship, w.square(10, 15)));
}

// Failures: a human piece hears the error sound and loses its orders (and in
// a one-player game its destination becomes its own square); a computer
// piece is left alone.
TEST_F(PathFinderTest, TargetWithoutLandAroundStopsAHumanUnitOnly)
{
    World w(20, 20);
    w.land(1, 1, 20, 8);
    const int32_t mine = w.unit(Typ::Infantry, Own::Green, 5, 5);
    const int32_t theirs = w.unit(Typ::Infantry, Own::Red, 6, 5);
    w.start();
    for (int32_t unit : {mine, theirs}) {
        piece(unit).Ord = Ord::Destination;
        piece(unit).Des = w.square(15, 15);
        piece(unit).PathStr = "00106";
    }
    gCPI = mine;
    EXPECT_FALSE(AiFindPathLandF(mine, w.square(15, 15)));
    EXPECT_EQ(piece(mine).Ord, Ord::None);
    EXPECT_EQ(piece(mine).Des, piece(mine).Loc);
    EXPECT_EQ(piece(mine).PathStr, "");
    gCPI = theirs;
    EXPECT_FALSE(AiFindPathLandF(theirs, w.square(15, 15)));
    EXPECT_EQ(piece(theirs).Ord, Ord::Destination);
    EXPECT_EQ(piece(theirs).PathStr, "00106");
}

TEST_F(PathFinderTest, MoverNextToItsTargetGetsNoPathAndKeepsEverything)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Green, 5, 5);
    world.start();
    gCPI = tank;
    piece(tank).Ord = Ord::Destination;
    EXPECT_FALSE(AiFindPathLandF(tank, sq(6, 6)));
    EXPECT_EQ(piece(tank).Ord, Ord::Destination);
}

TEST_F(PathFinderTest, ComputerArtilleryKeepsOnlyItsNextSquare)
{
    const int32_t gun = world.unit(Typ::Artillery, Own::Red, 5, 5);
    world.start();
    gCPI = gun;
    ASSERT_TRUE(AiFindPathLandF(gun, sq(5, 12)));
    EXPECT_EQ(piece(gun).PathStr, "00126");
    piece(gun).Loc = sq(5, 6);
    const int readsBefore = clock.reads;
    ASSERT_TRUE(AiFindPathLandF(gun, sq(5, 12)));
    EXPECT_GT(clock.reads, readsBefore + 1) << "a one-group cache is never used";
}

TEST_F(PathFinderTest, ReusedSlotFollowsAnOldCacheThatStillFits)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 6);
    world.start();
    gCPI = tank;
    piece(tank).PathStr = "001260012700128"; // left by a former piece of this slot
    ASSERT_TRUE(AiFindPathLandF(tank, sq(5, 9)));
    EXPECT_EQ(gintNextCol, 7);
}

TEST_F(PathFinderTest, DamagedCacheIsDroppedAndTheSearchRuns)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 5);
    world.start();
    gCPI = tank;
    piece(tank).PathStr = "0012x0012";
    ASSERT_TRUE(AiFindPathLandF(tank, sq(5, 9)));
    EXPECT_EQ(piece(tank).PathStr, "001260012700128");
}

TEST(AiAvoidTrafficJam, LastQualifyingSquareInScanOrder)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 10);
    w.start();
    piece(tank).Des = w.square(10, 15); // own distance 5
    // E (10, 11) scores 4, SE (11, 11) 5, NE 5; the last of those in scan order is SE.
    EXPECT_EQ(AiAvoidTrafficJamF(tank), w.square(11, 11));
    // A computer unit on SE rules it out; a human unit on it does not.
    w.unit(Typ::Infantry, Own::Red, 11, 11);
    EXPECT_EQ(AiAvoidTrafficJamF(tank), w.square(10, 11));
    const int32_t human = w.unit(Typ::Infantry, Own::Green, 10, 11);
    (void)human;
}

TEST(AiAvoidTrafficJam, NothingWhenEveryNeighbourIsWaterOrFarther)
{
    World w(20, 20);
    w.land(10, 10, 10, 11);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 10, 11);
    w.start();
    piece(tank).Des = w.square(10, 15);
    EXPECT_EQ(AiAvoidTrafficJamF(tank), 0);
}

// A destination of 0 (cleared orders) is no square at all: no path, nothing
// changed, rather than a walk toward a point off the map's edge.
// Target 0 has no square around it: a human's unit is stopped as for a
// target without land around it; the computer's and the quick tests keep all.
TEST_F(PathFinderTest, NoDestinationStopsAHumanUnitAndLeavesTheComputersAlone)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Green, 5, 5);
    const int32_t theirs = world.unit(Typ::LiteTank, Own::Red, 9, 9);
    world.start();
    SoundsAsked sounds;
    gbolSoundOn = true;
    for (int32_t unit : {tank, theirs}) {
        piece(unit).Ord = Ord::Destination;
        piece(unit).Des = 0;
    }
    const NewLogLines logged;
    gCPI = tank;
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, 0));
    EXPECT_FALSE(AiFindPathWaterQuicklyF(tank, 0));
    EXPECT_EQ(piece(tank).Ord, Ord::Destination);
    EXPECT_FALSE(AiFindPathLandF(tank, 0));
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_EQ(piece(tank).Des, piece(tank).Loc);
    EXPECT_EQ(sounds.count(5), 1);
    gCPI = theirs;
    EXPECT_FALSE(AiFindPathLandF(theirs, 0));
    EXPECT_EQ(piece(theirs).Ord, Ord::Destination);
    EXPECT_EQ(piece(theirs).Des, 0);
    gbolSoundOn = false;
    EXPECT_TRUE(logged().empty());
}

// The busy pointer shows only while a search runs.
TEST_F(PathFinderTest, PointerIsBackToDefaultAfterEverySearch)
{
    const int32_t tank = world.unit(Typ::LiteTank, Own::Red, 5, 5);
    world.start();
    gCPI = tank;
    EXPECT_TRUE(AiFindPathLandF(tank, sq(5, 12)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (int16_t r = 1; r <= 30; ++r)
        piece(sq(r, 8)).Typ = Typ::Water;
    piece(tank).PathStr.clear();
    EXPECT_FALSE(AiFindPathLandF(tank, sq(5, 12)));
    EXPECT_FALSE(AiFindPathLandQuicklyF(tank, sq(5, 12)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
