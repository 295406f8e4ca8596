/*
 * Checks the purchases that back a route from the computer's capital to an enemy city. By land
 * they buy three troops that march; by air they fill the Transport Choppers already in the city;
 * by water they top up a Transport with room; toward a beach they buy a Transport of their own and
 * troops for it. Each test notes glngTotNumOfPieces before the call and treats live pieces past
 * that mark as bought, in index order. In the cargo strings asserted, a container holds "A"
 * followed by one cargoEntry per piece aboard, and a piece aboard holds "B".
 */
#include "ai/path_purchases.h"

#include "model/containers.h"
#include "model/geometry.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiPathPurchases = AiPurchase;

namespace {

// The units bought after the mark, in index order.
std::vector<int32_t> boughtSince(int32_t mark)
{
    // Dead slots past the mark are skipped, so only pieces still alive count as bought.
    std::vector<int32_t> found;
    for (int32_t i = mark + 1; i <= glngTotNumOfPieces; ++i)
        if (piece(i).Alv)
            found.push_back(i);
    return found;
}

void expectSentAfter(int32_t unit, int32_t enemyCity, uint8_t mission)
{
    // All three checks carry the piece index so a failure names the unit.
    const PieceInfo& p = piece(unit);
    EXPECT_EQ(p.Ord, Ord::Destination) << unit;
    EXPECT_EQ(p.Mis, mission) << unit;
    EXPECT_EQ(p.Hnt, enemyCity) << unit;
}

} // namespace

TEST_F(AiPathPurchases, LandRouteBuysThreeMarchingUnits)
{
    World w = twoCapitalsWorld();
    const int32_t enemy = w.city(Own::Green, 20, 20);
    w.start();
    glngPlayer2BankAccount = 10000;
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForLandPathP(glngRedCapital, enemy);

    const std::vector<int32_t> units = boughtSince(mark);
    ASSERT_EQ(units.size(), 3u);
    const uint8_t types[] = {Typ::HeavyTank, Typ::LiteTank, Typ::Infantry};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(piece(units[k]).Typ, types[k]);
        EXPECT_EQ(piece(units[k]).Loc, piece(glngRedCapital).Loc);
        EXPECT_EQ(piece(units[k]).Des, piece(enemy).Loc);
        expectSentAfter(units[k], enemy, Mis::Hunt);
    }
    // At skill 5 the three troops cost 1150, 810 and 450, taken from the 10000 in purchase order.
    EXPECT_EQ(glngPlayer2BankAccount, 10000 - 1150 - 810 - 450);
}

TEST_F(AiPathPurchases, AirRouteFillsEveryChopperInTheCityByItsOwnRoom)
{
    World w = twoCapitalsWorld();
    const int32_t enemy = w.city(Own::Green, 20, 20);
    const int32_t half = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 25, 25);
    const int32_t empty = w.unit(Typ::TransportChopper, Own::Red, 25, 25);
    w.start();
    // The half-full chopper already carries the Lite Tank, which is marked as aboard.
    piece(half).Cry = "A" + cargoEntry(tank);
    piece(tank).Cry = "B";
    glngPlayer2BankAccount = 10000;
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForAirPathP(glngRedCapital, enemy);

    const std::vector<int32_t> units = boughtSince(mark);
    // Two choppers stand in the city, so none is bought and only troops are added to fill them.
    ASSERT_EQ(units.size(), 3u) << "no chopper bought: two stand there";
    EXPECT_EQ(piece(units[0]).Typ, Typ::Infantry) << "room 1 takes an Infantry only";
    EXPECT_EQ(piece(half).Cry, "A" + cargoEntry(tank) + cargoEntry(units[0]));
    EXPECT_EQ(piece(units[1]).Typ, Typ::LiteTank);
    EXPECT_EQ(piece(units[2]).Typ, Typ::Infantry);
    EXPECT_EQ(piece(empty).Cry, "A" + cargoEntry(units[1]) + cargoEntry(units[2]));
    for (int32_t chopper : {half, empty}) {
        expectSentAfter(chopper, enemy, Mis::Hunt);
        EXPECT_EQ(CheckDistanceF(piece(chopper).Des, enemy), 1) << "lands beside the city";
    }
    for (int32_t unit : units) {
        expectSentAfter(unit, enemy, Mis::HullUp);
        EXPECT_EQ(piece(unit).Cry, "B");
        EXPECT_EQ(piece(unit).Des, piece(enemy).Loc);
    }
}

TEST_F(AiPathPurchases, WaterRouteGivesATransportWithRoomTwoALiteTankOnly)
{
    World w = twoCapitalsWorld();
    const int32_t enemy = w.city(Own::Green, 20, 20);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 25, 25);
    // Three Lite Tanks aboard leave the Transport with room for exactly one more Lite Tank.
    std::string cargo = "A";
    for (int k = 0; k < 3; ++k) {
        const int32_t aboard = w.unit(Typ::LiteTank, Own::Red, 25, 25);
        cargo += cargoEntry(aboard);
        piece(aboard).Cry = "B";
    }
    w.start();
    piece(transport).Cry = cargo;
    glngPlayer2BankAccount = 10000;
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForWaterPathP(glngRedCapital, enemy);

    const std::vector<int32_t> units = boughtSince(mark);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(piece(units[0]).Typ, Typ::LiteTank);
    EXPECT_EQ(piece(transport).Cry, cargo + cargoEntry(units[0]));
    expectSentAfter(transport, enemy, Mis::Hunt);
}

TEST_F(AiPathPurchases, WaterRouteLeavesTheOilBuildingTransportAlone)
{
    World w = twoCapitalsWorld();
    const int32_t enemy = w.city(Own::Green, 20, 20);
    const int32_t builder = w.unit(Typ::Transport, Own::Red, 25, 25);
    w.start();
    // The Transport on BuildRigs duty is the only carrier in the city, and the water route must
    // not take it.
    piece(builder).Mis = Mis::BuildRigs;
    glngPlayer2BankAccount = 10000;
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForWaterPathP(glngRedCapital, enemy);
    EXPECT_TRUE(boughtSince(mark).empty());
    EXPECT_EQ(piece(builder).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(builder).Ord, Ord::None);

    // Shipping to a beach buys a Transport of its own and sends only that one.
    AiBuyForWaterLandPathP(glngRedCapital, enemy);
    // The same mark still works because the water route bought nothing: index 0 is the new
    // Transport.
    const std::vector<int32_t> units = boughtSince(mark);
    ASSERT_EQ(units.size(), 4u);
    const int32_t t = units[0];
    EXPECT_EQ(piece(t).Typ, Typ::Transport);
    expectSentAfter(t, enemy, Mis::Hunt);
    EXPECT_EQ(piece(piece(t).Des).Typ, Typ::Water);
    EXPECT_EQ(piece(units[1]).Typ, Typ::HeavyTank);
    EXPECT_EQ(piece(units[2]).Typ, Typ::Infantry);
    EXPECT_EQ(piece(units[3]).Typ, Typ::LiteTank);
    // Heavy Tank, Infantry and Lite Tank weigh 7 in all, which the message says leaves room 1.
    EXPECT_EQ(GetWeightInContainerF(t), 7) << "room 1 left";
    EXPECT_EQ(piece(builder).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(builder).Cry, "A");
}

TEST_F(AiPathPurchases, BeachRouteAgainstANeutralCityNeedsMoneyBeyondTheTransport)
{
    World w = twoCapitalsWorld();
    const int32_t neutral = w.city(Own::Neutral, 20, 20);
    w.start();
    // At skill 5 the Transport takes 1000 of the 2000, and what is left cannot pay the 810 + 450
    // for a Lite Tank and an Infantry.
    glngPlayer2BankAccount = 2000;
    const int32_t mark = glngTotNumOfPieces;

    AiBuyForWaterLandPathP(glngRedCapital, neutral);

    const std::vector<int32_t> units = boughtSince(mark);
    ASSERT_EQ(units.size(), 1u) << "1000 left is below 1260";
    EXPECT_EQ(piece(units[0]).Typ, Typ::Transport);
    EXPECT_EQ(piece(units[0]).Des, 0) << "not sent";
    EXPECT_EQ(glngPlayer2BankAccount, 1000);

    // Exactly 1260 pays the two troops, and the Transport from the first call is reused and
    // filled, ending the money at 0.
    glngPlayer2BankAccount = 1260;
    AiBuyForWaterLandPathP(glngRedCapital, neutral);
    const std::vector<int32_t> more = boughtSince(mark);
    ASSERT_EQ(more.size(), 3u) << "no second Transport";
    EXPECT_EQ(piece(more[1]).Typ, Typ::LiteTank);
    EXPECT_EQ(piece(more[2]).Typ, Typ::Infantry);
    EXPECT_EQ(glngPlayer2BankAccount, 0);
    EXPECT_EQ(piece(piece(units[0]).Des).Typ, Typ::Water) << "sent to a beach by the city";
}
