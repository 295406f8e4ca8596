#include "model/pieces.h"
#include "setup/balancing.h"
#include "setup/setup_outputs.h"
#include "setup/world_generator.h"
#include "setup/world_generator_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

namespace {

// A 30 x 30 map with Green's capital in the top-left corner and Red's in
// the bottom-right one, as the generator leaves them: the bands are 1 to 6
// and 7 to 14 squares from the corner square.
class Balancing : public ::testing::Test {
protected:
    void SetUp() override
    {
        gbolIsEconomicBalancingOn = true;
        GreenCapitalCorner = Corner::TopLeft;
        RedCapitalCorner = Corner::BottomRight;
        greenCapital = world.city(Own::Green, 5, 5);
        redCapital = world.city(Own::Red, 26, 26);
    }

    int32_t oil(int16_t row, int16_t column, int16_t value, uint8_t type = Typ::WaterOil)
    {
        const int32_t s = world.square(row, column);
        BuildingMapUpdateTerrainArrayP(s, type);
        piece(s).Val = value;
        return s;
    }

    int32_t neutral(int16_t row, int16_t column, int16_t value)
    {
        const int32_t c = world.city(Own::Neutral, row, column);
        piece(c).Val = value;
        return c;
    }

    World world{30, 30};
    int32_t greenCapital = 0;
    int32_t redCapital = 0;
};

TEST_F(Balancing, PoorerSidesOilRisesToTheRicherTotal)
{
    const int32_t green = oil(2, 2, 5, Typ::LandOil);
    const int32_t red1 = oil(29, 29, 20, Typ::LandOil);
    const int32_t red2 = oil(27, 24, 25);
    BuildingMapEconomicBalancingP();
    EXPECT_EQ(piece(green).Val, 45) << "5 + Int(40 / 1)";
    EXPECT_EQ(piece(red1).Val, 20);
    EXPECT_EQ(piece(red2).Val, 25);
    EXPECT_EQ(gintBalanceInnerBand, 6);
    EXPECT_EQ(gintBalanceOuterBand, 14);
}

TEST_F(Balancing, EveryCityOfThePoorerGroupGetsTheSameRaise)
{
    // Green: the capital (500), 310 and 200 = 1010; Red: the capital (500),
    // 600 and 400 = 1500, all within six squares of their corners.
    const int32_t green1 = neutral(3, 6, 310);
    const int32_t green2 = neutral(6, 2, 200);
    const int32_t red1 = neutral(24, 28, 600);
    const int32_t red2 = neutral(28, 24, 400);
    BuildingMapEconomicBalancingP();
    EXPECT_EQ(piece(greenCapital).Val, 663) << "500 + Int(490 / 3)";
    EXPECT_EQ(piece(green1).Val, 473);
    EXPECT_EQ(piece(green2).Val, 363);
    EXPECT_EQ(piece(redCapital).Val, 500);
    EXPECT_EQ(piece(red1).Val, 600);
    EXPECT_EQ(piece(red2).Val, 400);
}

TEST_F(Balancing, RaiseStopsAt999)
{
    piece(redCapital).Val = 999;
    neutral(28, 28, 999);
    // Green's outer band holds one poor city against Red's rich one.
    const int32_t poor = neutral(3, 12, 100);
    neutral(20, 20, 900);
    BuildingMapEconomicBalancingP();
    EXPECT_EQ(piece(greenCapital).Val, 999) << "500 + 1498 capped";
    EXPECT_EQ(piece(poor).Val, 900);
}

TEST_F(Balancing, BandsDecideWhatIsCounted)
{
    struct Row {
        const char* name;
        int16_t row, column;
        bool counted;
    };
    // Distances from Green's corner square 1: the corner itself (0), the
    // inner band's edge (6), the outer band's edge (14) and beyond (15).
    const Row rows[] = {{"corner square", 1, 1, false},
                        {"inner edge", 7, 2, true},
                        {"outer edge", 3, 15, true},
                        {"beyond the outer band", 16, 3, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        w.city(Own::Green, 5, 5);
        w.city(Own::Red, 26, 26);
        const int32_t redOil = oil(28, 28, 40);
        oil(20, 20, 40); // Red's outer band
        const int32_t s = oil(r.row, r.column, 5);
        BuildingMapEconomicBalancingP();
        EXPECT_EQ(piece(s).Val, r.counted ? 40 : 5);
        EXPECT_EQ(piece(redOil).Val, 40);
    }
}

TEST_F(Balancing, NothingToRaiseWhereASideHasNone)
{
    // Red has oil in its inner band, Green none: nothing changes anywhere.
    const int32_t red = oil(28, 28, 40);
    const int32_t far = oil(15, 16, 7); // beyond both outer bands
    BuildingMapEconomicBalancingP();
    EXPECT_EQ(piece(red).Val, 40);
    EXPECT_EQ(piece(far).Val, 7);
    EXPECT_EQ(piece(greenCapital).Val, 500);
    EXPECT_EQ(piece(redCapital).Val, 500);
}

TEST_F(Balancing, OptionOffChangesNothing)
{
    gbolIsEconomicBalancingOn = false;
    gintBalanceInnerBand = 11;
    gintBalanceOuterBand = 22;
    gBalanceItems.assign(3, BalanceItem{});
    gintBalanceItemCount = 2;
    const int32_t green = oil(2, 2, 5);
    oil(28, 28, 40);
    BuildingMapEconomicBalancingP();
    EXPECT_EQ(piece(green).Val, 5);
    EXPECT_EQ(gintBalanceInnerBand, 11);
    EXPECT_EQ(gintBalanceOuterBand, 22);
    EXPECT_EQ(gintBalanceItemCount, 2);
}

} // namespace
