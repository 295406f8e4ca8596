#include "ai/random_squares.h"
#include "fake_clock.h"

#include "model/geometry.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <set>

TEST(AiRandomSquares, RadiusZeroGivesNothing)
{
    World w(20, 20);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 10);
    w.start();
    EXPECT_EQ(AiFindRandomWaterSpaceF(ship, 0), 0);
    EXPECT_EQ(AiFindRandomSpaceF(ship, 0), 0);
}

TEST(AiRandomSquares, OnlyEmptySquaresOfTheRightKindOnTheRing)
{
    World w(20, 20);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 10, 10);
    w.start();
    // Every ring square at distance 4 is land, Water Oil, Border or taken;
    // nearer water is free, but never returned.
    forEachSquareInBox(4, ship, [&](int32_t sq) {
        if (CheckDistanceF(ship, sq) == 4)
            piece(sq).Typ = Typ::Clear;
    });
    piece(w.square(6, 10)).Typ = Typ::WaterOil;
    piece(w.square(14, 10)).Typ = Typ::Border;
    EXPECT_EQ(AiFindRandomWaterSpaceF(ship, 4), 0);
    // One free water square on the ring: always that one.
    piece(w.square(14, 12)).Typ = Typ::Water;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(AiFindRandomWaterSpaceF(ship, 4), w.square(14, 12));
    // Aircraft take any terrain but Border.
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t sq = AiFindRandomSpaceF(ship, 4);
        ASSERT_NE(sq, 0);
        EXPECT_EQ(CheckDistanceF(ship, sq), 4);
        EXPECT_NE(piece(sq).Typ, Typ::Border);
        seen.insert(sq);
    }
    EXPECT_GT(seen.size(), 10u);
}

TEST(AiRandomSquares, NearTheEdgeOnlyThePartOfTheRingOnTheMap)
{
    World w(20, 20);
    const int32_t ship = w.unit(Typ::Destroyer, Own::Red, 1, 1);
    w.start();
    for (int i = 0; i < 50; ++i) {
        const int32_t sq = AiFindRandomWaterSpaceF(ship, 2);
        EXPECT_EQ(CheckDistanceF(ship, sq), 2);
    }
}

// On an island whose ring lies across water, no draw is reachable: the last
// draw is returned anyway.
TEST(AiRandomSquares, ArtilleryOnAnIslandGetsTheLastDrawAfterFailedTests)
{
    FakeClock clock;
    World w(20, 20);
    w.land(9, 9, 11, 11);
    w.land(6, 6, 6, 14); // a strip across the water at distance 4
    const int32_t gun = w.unit(Typ::Artillery, Own::Red, 10, 10);
    w.start();
    const int32_t sq = AiFindRandomLandSpaceF(gun, 4);
    EXPECT_EQ(CheckDistanceF(gun, sq), 4);
    EXPECT_EQ(piece(sq).Typ, Typ::Clear);
    // Joined to the island, the strip is reachable: a reachable draw is taken.
    w.land(7, 10, 8, 10);
    EXPECT_EQ(GetRowF(AiFindRandomLandSpaceF(gun, 4)), 6);
}
