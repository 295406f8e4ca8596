/*
 * Tests AiPutUnitsOnTransportsP and AiPutUnitsOnChoppersP on an all-land World with one unit
 * stack. Each test checks the cargo string the craft ends up with, the order units board in, and
 * the marks left on boarded units. Expected cargo is built with cargo() in boarding order and
 * compared as a whole string, so order matters as much as membership.
 */
#include "ai/loading.h"

#include "model/containers.h"
#include "model/pieces.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In these tests, "A" followed by nothing is an empty cargo list, and cargoEntry adds one unit to
// it.
std::string cargo(std::initializer_list<int32_t> units)
{
    std::string text = "A";
    for (int32_t u : units)
        text += cargoEntry(u);
    return text;
}

} // namespace

// The heaviest type boards first, whatever the index order: one Heavy Tank
// (12 free), all five Lite Tanks (2 free), then two Infantry (0 free).
TEST(AiLoading, EmptyInvasionCraftFillsHeavyThenLiteThenInfantry)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    w.city(Own::Red, 5, 5);
    std::vector<int32_t> infantry, lite;
    for (int i = 0; i < 10; ++i)
        infantry.push_back(w.unit(Typ::Infantry, Own::Red, 5, 5));
    for (int i = 0; i < 5; ++i)
        lite.push_back(w.unit(Typ::LiteTank, Own::Red, 5, 5));
    const int32_t heavy = w.unit(Typ::HeavyTank, Own::Red, 5, 5);
    const int32_t craft = w.unit(Typ::InvasionCraft, Own::Red, 5, 5);
    w.start();
    // Giving lite[0] orders and a hunt mission shows that boarding clears the mission but leaves
    // the orders.
    piece(lite[0]).Ord = Ord::Destination;
    piece(lite[0]).Mis = Mis::Hunt;
    // The craft starts with a "B" mark and a waiting mission, so the test can see both replaced
    // once it loads.
    piece(craft).Cry = "B";
    piece(craft).Mis = Mis::Waiting;

    AiPutUnitsOnTransportsP(craft);

    EXPECT_EQ(piece(craft).Cry,
              cargo({heavy, lite[0], lite[1], lite[2], lite[3], lite[4], infantry[0], infantry[1]}));
    EXPECT_EQ(piece(craft).Mis, Mis::None);
    EXPECT_EQ(piece(lite[0]).Cry, "B");
    EXPECT_EQ(piece(lite[0]).Mis, Mis::None);
    EXPECT_EQ(piece(lite[0]).Ord, Ord::Destination) << "orders stay";
    // Only the first two infantry by index fit, so infantry[2] keeps an empty cargo string.
    EXPECT_EQ(piece(infantry[2]).Cry, "A");
}

TEST(AiLoading, TransportTakesTwoHeavyTanksAndNothingElse)
{
    World w(20, 20);
    w.land(1, 1, 20, 20);
    w.city(Own::Red, 5, 5);
    const int32_t h1 = w.unit(Typ::HeavyTank, Own::Red, 5, 5);
    const int32_t h2 = w.unit(Typ::HeavyTank, Own::Red, 5, 5);
    // A third heavy tank, a lite tank and an infantry share the square, and none of them may
    // board.
    w.unit(Typ::HeavyTank, Own::Red, 5, 5);
    w.unit(Typ::LiteTank, Own::Red, 5, 5);
    w.unit(Typ::Infantry, Own::Red, 5, 5);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 5, 5);
    w.start();
    AiPutUnitsOnTransportsP(transport);
    EXPECT_EQ(piece(transport).Cry, cargo({h1, h2}));
}

TEST(AiLoading, ChoppersTakeOneLiteTankAndOneInfantryInACityOnly)
{
    struct Row {
        const char* name;
        bool inCity;
        bool carriesInfantry;
        int expectedLite, expectedInfantry;
    };
    // In the second row, one infantry is already aboard, so the chopper takes the other infantry
    // but no lite tank.
    const Row rows[] = {
        {"empty, in a city", true, false, 1, 1},
        {"one Infantry aboard (2 free): no Lite Tank", true, true, 0, 1},
        {"outside a city", false, false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(20, 20);
        w.land(1, 1, 20, 20);
        if (r.inCity)
            w.city(Own::Red, 5, 5);
        const int32_t l1 = w.unit(Typ::LiteTank, Own::Red, 5, 5);
        w.unit(Typ::LiteTank, Own::Red, 5, 5);
        const int32_t i1 = w.unit(Typ::Infantry, Own::Red, 5, 5);
        const int32_t i2 = w.unit(Typ::Infantry, Own::Red, 5, 5);
        // A unit of the other side on the same square must never board.
        const int32_t human = w.unit(Typ::Infantry, Own::Green, 5, 5);
        const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 5, 5);
        w.start();
        if (r.carriesInfantry) {
            // This preloads i1 by writing both the chopper's cargo and the unit's "B" mark, as
            // boarding itself would.
            piece(chopper).Cry = cargo({i1});
            piece(i1).Cry = "B";
        }
        AiPutUnitsOnChoppersP(chopper);
        const std::vector<int32_t> aboard = cargoList(piece(chopper).Cry);
        const auto count = [&](uint8_t type) {
            return std::count_if(aboard.begin(), aboard.end(), [&](int32_t u) { return piece(u).Typ == type; });
        };
        EXPECT_EQ(count(Typ::LiteTank), r.expectedLite);
        // The expected count includes the preloaded infantry, which stays in the cargo.
        EXPECT_EQ(count(Typ::Infantry), r.expectedInfantry + (r.carriesInfantry ? 1 : 0));
        EXPECT_EQ(piece(human).Cry, "A") << "the human's units never board";
        if (r.expectedLite == 1) {
            EXPECT_EQ(aboard.front(), l1) << "lowest index first";
        }
        if (r.carriesInfantry) {
            EXPECT_EQ(aboard.back(), i2) << "a unit already carried is not loaded again";
        }
    }
}
