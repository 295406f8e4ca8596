/*
 * Checks the computer's lookup helpers on hand-built worlds: which container carries a unit,
 * counts of a type by owner, city or defended city, the costliest unit on a square, and Land Oil
 * within 3 squares of a unit. The index-returning helpers give 0 when nothing matches, and on
 * equal candidates the lower piece index wins.
 */
#include "ai/counts.h"

#include "model/containers.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "support/world.h"

#include <gtest/gtest.h>

TEST(AiCounts, ContainerOfAUnitIsTheOneWhoseListNamesIt)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    w.city(Own::Red, 5, 5);
    const int32_t walker = w.unit(Typ::Infantry, Own::Red, 5, 5);
    const int32_t rider = w.unit(Typ::Infantry, Own::Red, 5, 5);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 5, 5);
    w.start();
    // The transport's cargo string names rider, so rider is found carried, while walker, in the
    // same city, is not.
    piece(transport).Cry = "A" + cargoEntry(rider);
    EXPECT_EQ(AiFindUnitsContainerF(rider), transport);
    EXPECT_EQ(AiFindUnitsContainerF(walker), 0) << "standing in the city, not carried";
    piece(transport).Cry = "A";
    // A cargo string holding only its leading letter carries nothing.
    EXPECT_EQ(AiIsThisTypeInThisContainerF(Typ::Infantry, transport), 0);
}

TEST(AiCounts, CountsByTypeAndOwner)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    const int32_t city = w.city(Own::Red, 5, 5);
    w.city(Own::Red, 9, 9);
    w.city(Own::Green, 15, 15);
    const int32_t a = w.unit(Typ::Artillery, Own::Red, 5, 5);
    w.unit(Typ::Artillery, Own::Red, 5, 5);
    w.unit(Typ::Artillery, Own::Green, 5, 5);
    w.unit(Typ::Mine, Own::Green, 12, 12);
    w.start();
    // Only a's Pat names the city, so only a counts as defending it; the Green Artillery in the
    // Red city stays out of the Red counts.
    piece(a).Pat = city;
    EXPECT_EQ(AiCountOfThisTypeF(Typ::City, Own::Red), 2) << "cities, not units";
    EXPECT_EQ(AiCountOfThisTypeF(Typ::Mine, Own::Green), 1);
    EXPECT_EQ(AiCountOfTypeInCityF(Typ::Artillery, Own::Red, city), 2);
    EXPECT_EQ(AiCountOfTypeDefendingCityF(Typ::Artillery, Own::Red, city), 1);
    EXPECT_EQ(AiIsThisTypeInThisCityF(Typ::Artillery, city), a);
    // Two of the city owner's are counted, then any side's are listed.
    const std::vector<int32_t> listed = AiIsThisTypeInThisCityArrayF(Typ::Artillery, city);
    // The listed result starts with a 0 slot, and a type that is absent still gives two zeros.
    EXPECT_EQ(listed, (std::vector<int32_t>{0, a, a + 1}));
    EXPECT_EQ(AiIsThisTypeInThisCityArrayF(Typ::Transport, city), (std::vector<int32_t>{0, 0}));
}

TEST(AiCounts, MostExpensiveUnitHereLowerIndexOnEqualPrices)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    w.city(Own::Green, 5, 5);
    const int32_t first = w.unit(Typ::HeavyTank, Own::Green, 5, 5);
    w.unit(Typ::HeavyTank, Own::Green, 5, 5);
    w.unit(Typ::Infantry, Own::Green, 5, 5);
    w.start();
    // Both HeavyTanks cost the same, so the one made first is returned.
    EXPECT_EQ(AiIndexOfMostExpensiveUnitHereF(w.square(5, 5)), first);
    EXPECT_EQ(AiCostOfMostExpensiveUnitHereF(w.square(5, 5)), GetCostF(first));
    EXPECT_EQ(AiIndexOfMostExpensiveUnitHereF(w.square(6, 6)), 0);
}

TEST(AiCounts, LandOilInTheCornerPartOfTheBlock)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 1, 1);
    w.start();
    EXPECT_EQ(AiLandOilIndexF(tank), 0);
    piece(w.square(4, 3)).Typ = Typ::LandOil;
    piece(w.square(3, 4)).Typ = Typ::LandOil;
    // From the tank at (1,1), (3,4) lies in row 3 and is reached before (4,3) in row 4.
    EXPECT_EQ(AiLandOilIndexF(tank), w.square(3, 4)) << "row by row from the top";
    piece(w.square(3, 4)).Typ = Typ::Clear;
    piece(w.square(5, 1)).Typ = Typ::LandOil;
    EXPECT_EQ(AiLandOilIndexF(tank), w.square(4, 3)) << "row 5 is beyond 3 squares";
}
