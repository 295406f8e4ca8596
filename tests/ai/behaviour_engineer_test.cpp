/*
 * Checks the Engineer behaviour on land covering columns 1 to 20, with water to the east. It tests
 * building a Patriot, building an oil rig on land or sea oil, and pointing a rig builder at free
 * sea oil. Each test makes an engineer with full speed and a mission, changes the terrain under it
 * or around it, calls AiUnitEngineerP and reads the piece's type, category, orders and
 * destination. TearDown fails the test if logged() returns any lines.
 */
#include "ai/behaviours.h"
#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// All land, with the sea east of column 20; Red's capital in the south.
class EngineerWorld : public ::testing::Test {
protected:
    World w{30, 30};
    const NewLogLines logged;
    void SetUp() override
    {
        w.land(1, 1, 30, 20);
        w.city(Own::Green, 2, 2);
        w.city(Own::Red, 25, 5);
    }
    void TearDown() override { EXPECT_TRUE(logged().empty()); }
    int32_t engineer(int16_t row, int16_t column, uint8_t mission)
    {
        const int32_t e = w.unit(Typ::Engineer, Own::Red, row, column);
        piece(e).Spd = GetMaxSpeedF(0, Typ::Engineer);
        piece(e).Mis = mission;
        return e;
    }
};

} // namespace

TEST_F(EngineerWorld, BuildsAPatriotOnlyOnClearLandAtItsDestination)
{
    struct Row {
        const char* name;
        uint8_t terrain;
        bool atDestination;
        bool builds;
    };
    int16_t row = 4;
    for (const Row r : {Row{"on Clear at its destination", Typ::Clear, true, true},
                        Row{"on Forest at its destination", Typ::Forest, true, false},
                        Row{"on Clear short of its destination", Typ::Clear, false, false}}) {
        // Each case moves 3 rows down, so engineers from earlier cases in the same world do not
        // share squares.
        row = static_cast<int16_t>(row + 3);
        const int32_t e = engineer(row, 10, Mis::BuildPatriots);
        piece(piece(e).Loc).Typ = r.terrain;
        piece(e).Ord = Ord::Destination;
        // Des is either the engineer's own square or the square just east of it, so only the first
        // and second cases stand at their destination.
        piece(e).Des = r.atDestination ? piece(e).Loc : w.square(row, 11);
        w.start();

        AiUnitEngineerP(e);

        // Building turns the engineer's own piece into the structure, so both its type and its
        // category change.
        EXPECT_EQ(piece(e).Typ, r.builds ? Typ::Patriot : Typ::Engineer) << r.name;
        EXPECT_EQ(piece(e).Cat, r.builds ? Cat::CityOrStructure : Cat::Land) << r.name;
    }
}

TEST_F(EngineerWorld, AnEngineerOfAnyMissionOnLandOilBuildsARig)
{
    int16_t row = 4;
    for (const uint8_t mission : {Mis::None, Mis::Hunt, Mis::BuildPatriots, Mis::BuildRigs}) {
        row = static_cast<int16_t>(row + 3);
        const int32_t e = engineer(row, 10, mission);
        // Land oil under the engineer decides the build whatever its mission, from None to
        // BuildRigs.
        piece(piece(e).Loc).Typ = Typ::LandOil;
        w.start();

        AiUnitEngineerP(e);

        EXPECT_EQ(piece(e).Typ, Typ::OilRig) << "mission " << int(mission);
    }
}

TEST_F(EngineerWorld, ARigBuilderAtSeaPointsAtTheFirstFreeSeaOilAroundIt)
{
    // Riding a Transport at (10, 25): oil below-left, above-right and above;
    // the one above is taken.
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 10, 25);
    const int32_t e = engineer(10, 25, Mis::BuildRigs);
    // The engineer is marked as a rider, but the transport's cargo string is left alone in this
    // test.
    piece(e).Cry = "B";
    for (const auto& [r, c] : {std::pair{11, 24}, std::pair{9, 26}, std::pair{9, 25}})
        piece(w.square(static_cast<int16_t>(r), static_cast<int16_t>(c))).Typ = Typ::WaterOil;
    // The Destroyer takes the sea oil at (9,25), so that square must be passed over.
    w.unit(Typ::Destroyer, Own::Red, 9, 25);
    w.start();

    AiUnitEngineerP(e);

    EXPECT_EQ(piece(e).Typ, Typ::Engineer);
    EXPECT_EQ(piece(e).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(e).Ord, Ord::Destination);
    // (9,26) comes before (11,24) because the upper row is searched first.
    EXPECT_EQ(piece(e).Des, w.square(9, 26)) << "upper row first, the taken square passed over";
    EXPECT_EQ(piece(transport).Typ, Typ::Transport);
}

TEST_F(EngineerWorld, ARiderOnSeaOilBuildsTheRigWhereItsShipStandsAndLeavesTheShip)
{
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 10, 25);
    const int32_t e = engineer(10, 25, Mis::BuildRigs);
    piece(e).Cry = "B";
    // Here the transport's cargo really lists the engineer, so the test can check that building
    // removes it.
    piece(transport).Cry = "A" + cargoEntry(e);
    piece(w.square(10, 25)).Typ = Typ::WaterOil;
    w.start();

    AiUnitEngineerP(e);

    EXPECT_EQ(piece(e).Typ, Typ::OilRig);
    EXPECT_EQ(piece(e).Loc, w.square(10, 25));
    EXPECT_EQ(piece(transport).Cry, "A") << "a rig is no cargo";
    EXPECT_EQ(piece(e).Cry, "A");
    EXPECT_EQ(piece(w.square(10, 25)).OcI, e) << "the rig stays on the square when the ship sails on";
}
