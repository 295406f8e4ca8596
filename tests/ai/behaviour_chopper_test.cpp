/*
 * Checks the Transport Chopper behaviour on an all-land map with Green's capital at (2,28), a
 * Neutral city at (4,4) and Red's capital at (20,10). The chopper helper builds a Red chopper with
 * full speed and fuel and loads the given riders by writing the cargo strings on both sides. Tests
 * cover dropping a striker beside a city, going home or waiting when there is no striker, and
 * flying to the nearest Red city when none is close.
 */
#include "ai/ai_state.h"
#include "ai/behaviours.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// All land: Green's capital in the north-east, a Neutral City in the
// north-west, Red's capital in the south with room around it.
class ChopperWorld : public ::testing::Test {
protected:
    World w{30, 30};
    int32_t neutral = 0, redCapital = 0;
    void SetUp() override
    {
        w.land(1, 1, 30, 30);
        w.city(Own::Green, 2, 28);
        neutral = w.city(Own::Neutral, 4, 4);
        redCapital = w.city(Own::Red, 20, 10);
        gintAiSearchRadius = 3;
        gbytAiPosture = 2;
    }
    int32_t chopper(int16_t row, int16_t column, std::initializer_list<int32_t> riders)
    {
        const int32_t c = w.unit(Typ::TransportChopper, Own::Red, row, column);
        piece(c).Spd = GetMaxSpeedF(0, Typ::TransportChopper);
        // Full fuel from GetMaxFuelF, so no test depends on the chopper running short.
        piece(c).Fue = GetMaxFuelF(c);
        // The chopper's cargo is "A" followed by one entry per rider, and each rider is marked
        // "B".
        std::string cry = "A";
        for (int32_t r : riders) {
            cry += cargoEntry(r);
            piece(r).Cry = "B";
        }
        piece(c).Cry = cry;
        return c;
    }
};

} // namespace

TEST_F(ChopperWorld, LoadedChopperDropsItsFirstInfantryOrLiteTankBesideTheCity)
{
    const int32_t engineer = w.unit(Typ::Engineer, Own::Red, 8, 8);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 8, 8);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 8, 8);
    // Cargo order is Engineer, Lite Tank, Infantry, so the Lite Tank is the first Infantry or Lite
    // Tank aboard.
    const int32_t c = chopper(8, 8, {engineer, tank, infantry});
    w.start();
    // The Infantry is put on Sentry to show that a second possible striker keeps its own orders.
    piece(infantry).Ord = Ord::Sentry;

    AiUnitChopperP(c);

    EXPECT_EQ(piece(c).Mis, Mis::Explore);
    EXPECT_EQ(piece(c).Ord, Ord::Destination);
    EXPECT_EQ(piece(c).Hnt, neutral);
    // The Neutral city is at (4,4) and the chopper at (8,8), so the free neighbour toward it is
    // (5,5).
    EXPECT_EQ(piece(c).Des, w.square(5, 5)) << "the free square beside the city nearest the chopper";
    EXPECT_EQ(piece(tank).Mis, Mis::HullUp);
    EXPECT_EQ(piece(tank).Hnt, neutral);
    EXPECT_EQ(piece(tank).Des, piece(neutral).Loc);
    EXPECT_EQ(piece(infantry).Ord, Ord::Sentry) << "only the striker is given orders";
    EXPECT_EQ(piece(engineer).Mis, Mis::None);
}

TEST_F(ChopperWorld, ChopperWithoutAStrikerGoesHomeAndAnEmptyOneWaits)
{
    struct Case {
        bool loaded;
        bool inCity;
        uint8_t mission;
        uint8_t orders;
    };
    // Four cases: loaded or empty, crossed with standing in a city or outside one.
    for (const Case k : {Case{true, false, Mis::None, Ord::Destination}, Case{true, true, Mis::Waiting, Ord::None},
                         Case{false, false, Mis::Waiting, Ord::Destination}, Case{false, true, Mis::Waiting, Ord::None}}) {
        World fresh(30, 30);
        fresh.land(1, 1, 30, 30);
        fresh.city(Own::Green, 2, 28);
        const int32_t home = fresh.city(Own::Red, 20, 10);
        // Column 10 puts the chopper on the Red capital's square; column 18 puts it 8 columns
        // east.
        const int16_t column = k.inCity ? 10 : 18;
        const int32_t artillery = fresh.unit(Typ::Artillery, Own::Red, 20, column);
        std::initializer_list<int32_t> none{};
        std::initializer_list<int32_t> gun{artillery};
        const int32_t c = chopper(20, column, k.loaded ? gun : none);
        fresh.start();
        // When no rider is loaded, the Artillery is marked "A" instead of "B", so it is not
        // counted as aboard.
        if (!k.loaded)
            piece(artillery).Cry = "A";

        AiUnitChopperP(c);

        const std::string label = std::string(k.loaded ? "loaded" : "empty") + (k.inCity ? " in a city" : " outside");
        EXPECT_EQ(piece(c).Mis, k.mission) << label;
        EXPECT_EQ(piece(c).Ord, k.orders) << label;
        if (!k.inCity) {
            EXPECT_EQ(piece(c).Des, piece(home).Loc) << label;
        }
    }
}

// No computer city within 13 squares: rather than hover until it crashes,
// the chopper heads for the nearest one at any distance.
TEST_F(ChopperWorld, ChopperFarFromAnyComputerCityHeadsForTheNearestOne)
{
    // The extra Red city at (2,26) is 24 columns from the chopper at (2,2), and the Red capital is
    // 18 rows off. Both are beyond 13 squares, and the capital is the nearer of the two.
    w.city(Own::Red, 2, 26);
    const int32_t c = chopper(2, 2, {});
    w.start();

    AiUnitChopperP(c);

    EXPECT_EQ(piece(c).Mis, Mis::Waiting);
    EXPECT_EQ(piece(c).Ord, Ord::Destination);
    EXPECT_EQ(piece(c).Des, piece(redCapital).Loc);
}
