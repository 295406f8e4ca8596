/*
 * Drives AiComputerShouldBuyWhatP into posture 2 and checks what it buys. On day 15, with sea
 * south of the capital, it sends a loaded invasion carrier. Each posture-2 turn it rebuilds the
 * city pairs. On day 3, but not day 4, it buys for a pair's route: marching troops over land,
 * troops shipped to a beach when no route exists, or a chopper or Transport already in the city
 * when air and water both serve. Three human nuclear subs against one Destroyer stop the plan
 * before any pairs are built.
 */
#include "ai/posture2_plan.h"

#include "model/containers.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiPosture2Plan = AiPurchase;

TEST_F(AiPosture2Plan, TheCalendarsInvasionCarrierSailsWithTwoTanksAboard)
{
    World w = twoCapitalsWorld();
    w.start();
    // Water on rows 26 to 28 touches the capital at (25, 25), giving the carrier a coast to leave
    // from.
    coastBelowTheRedCapital(w);
    gintDayNumber = 15; // a period of 15 days on 30 columns

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(gbytAiPosture, 2);
    EXPECT_EQ(gintAiTransportsBought, 1);
    // The carrier is accepted as either a Transport or an Invasion Craft, as long as there is
    // exactly one.
    std::vector<int32_t> carriers = computerUnits(Typ::Transport);
    for (int32_t k : computerUnits(Typ::InvasionCraft))
        carriers.push_back(k);
    ASSERT_EQ(carriers.size(), 1u);
    const PieceInfo& carrier = piece(carriers[0]);
    EXPECT_EQ(carrier.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(carrier.Ord, Ord::Destination);
    EXPECT_EQ(carrier.Mis, Mis::Hunt);
    EXPECT_EQ(carrier.Hnt, glngGreenCapital);
    EXPECT_EQ(piece(carrier.Des).Typ, Typ::Water);
    const std::vector<int32_t> heavy = computerUnits(Typ::HeavyTank);
    const std::vector<int32_t> lite = computerUnits(Typ::LiteTank);
    ASSERT_EQ(heavy.size(), 1u);
    ASSERT_EQ(lite.size(), 1u);
    EXPECT_EQ(carrier.Cry, "A" + cargoEntry(heavy[0]) + cargoEntry(lite[0]));
    for (int32_t tank : {heavy[0], lite[0]}) {
        EXPECT_EQ(piece(tank).Cry, "B");
        EXPECT_EQ(piece(tank).Mis, Mis::HullUp);
        EXPECT_EQ(piece(tank).Ord, Ord::Destination);
        EXPECT_EQ(piece(tank).Hnt, glngGreenCapital);
        EXPECT_EQ(piece(tank).Des, piece(glngGreenCapital).Loc);
    }
    // The fixture starts the money at 0, so the carrier and both tanks cost nothing.
    EXPECT_EQ(glngPlayer2BankAccount, 0) << "all free";

    // A second call on the same day adds no carrier and no second Heavy Tank.
    AiComputerShouldBuyWhatP();
    EXPECT_EQ(gintAiTransportsBought, 1) << "the next one is due on day 30";
    EXPECT_EQ(computerUnits(Typ::HeavyTank).size(), 1u);
}

TEST_F(AiPosture2Plan, NoCityByTheSeaOnlyDelaysTheInvasion)
{
    World w = twoCapitalsWorld();
    w.start();
    gintDayNumber = 16;

    AiComputerShouldBuyWhatP();

    EXPECT_EQ(gintAiTransportsBought, 0);
    EXPECT_TRUE(computerUnits(Typ::HeavyTank).empty());
}

// One Red Destroyer and 1599, one below the Destroyer's price at skill 5. Three Green ICBM Subs,
// each with a missile aboard, end the plan; two do not.
TEST_F(AiPosture2Plan, NuclearSubsWithoutMoneyForADestroyerEndThePlan)
{
    for (int subs : {3, 2}) {
        World w = twoCapitalsWorld();
        w.unit(Typ::Destroyer, Own::Red, 29, 29);
        for (int k = 0; k < subs; ++k) {
            const int32_t sub = w.unit(Typ::IcbmSub, Own::Green, 29, 2 + k);
            piece(sub).Cry = "A" + cargoEntry(w.unit(Typ::NuclearMissile, Own::Green, 29, 2 + k));
        }
        w.start();
        // Pairs are cleared after start() so their count shows only what this turn built.
        glngCityPairs.clear();
        gintDayNumber = 3;
        glngPlayer2BankAccount = 1599;

        AiComputerShouldBuyWhatP();

        if (subs == 3) {
            EXPECT_TRUE(glngCityPairs.empty()) << "no pairs, no routes, no extra money";
            EXPECT_EQ(glngPlayer2BankAccount, 1599);
        } else {
            EXPECT_EQ(glngCityPairs.size(), 2u) << "2 x 1 is not below 2: the plan goes on";
        }
    }
}

TEST_F(AiPosture2Plan, EveryThirdDayAPairWithOnlyALandRouteGetsMarchingTroops)
{
    for (int16_t day : {3, 4}) {
        World w = twoCapitalsWorld();
        w.start();
        gintDayNumber = day;
        // 2410 pays exactly a Heavy Tank, a Lite Tank and an Infantry, so the day-3 run must end
        // at 0.
        glngPlayer2BankAccount = 1150 + 810 + 450;

        AiComputerShouldBuyWhatP();

        // Entry 1 holds the pair of the Red and Green capitals.
        ASSERT_EQ(glngCityPairs.size(), 2u) << "rebuilt every posture-2 turn";
        EXPECT_EQ(glngCityPairs[1].computerCity, glngRedCapital);
        EXPECT_EQ(glngCityPairs[1].targetCity, glngGreenCapital);
        const std::vector<int32_t> heavy = computerUnits(Typ::HeavyTank);
        if (day == 4) {
            EXPECT_TRUE(heavy.empty()) << "no route purchase on day 4";
            continue;
        }
        // 22 squares apart, joined by land only.
        ASSERT_EQ(heavy.size(), 1u);
        ASSERT_EQ(computerUnits(Typ::LiteTank).size(), 1u);
        ASSERT_EQ(computerUnits(Typ::Infantry).size(), 1u);
        for (int32_t u : {heavy[0], computerUnits(Typ::LiteTank)[0], computerUnits(Typ::Infantry)[0]}) {
            EXPECT_EQ(piece(u).Loc, piece(glngRedCapital).Loc);
            EXPECT_EQ(piece(u).Ord, Ord::Destination);
            EXPECT_EQ(piece(u).Mis, Mis::Hunt);
            EXPECT_EQ(piece(u).Hnt, glngGreenCapital);
            EXPECT_EQ(piece(u).Des, piece(glngGreenCapital).Loc);
        }
        EXPECT_EQ(glngPlayer2BankAccount, 0);
    }
}

TEST_F(AiPosture2Plan, CitiesWithNoRouteAtAllShipTroopsToABeach)
{
    // A custom 30 x 30 world of two islands with no shared land and the Red city inland.
    World w(30, 30);
    w.land(2, 2, 6, 6);
    w.land(20, 20, 28, 28);
    w.city(Own::Green, 3, 3);
    w.city(Own::Red, 25, 25); // inland: no water path either
    w.start();
    gintDayNumber = 3;
    // 3410 is the Transport plus Heavy Tank, Infantry and Lite Tank, so the bank ends at 0 only if
    // all four are bought.
    glngPlayer2BankAccount = 1000 + 1150 + 450 + 810;

    AiComputerShouldBuyWhatP();

    const std::vector<int32_t> transports = computerUnits(Typ::Transport);
    ASSERT_EQ(transports.size(), 1u);
    const PieceInfo& t = piece(transports[0]);
    EXPECT_EQ(t.Ord, Ord::Destination);
    EXPECT_EQ(t.Mis, Mis::Hunt);
    EXPECT_EQ(t.Hnt, glngGreenCapital);
    EXPECT_EQ(cargoList(t.Cry).size(), 3u) << "a Heavy Tank, an Infantry and a Lite Tank";
    EXPECT_EQ(glngPlayer2BankAccount, 0);
}

// Two islands 6 squares apart, both cities on their coasts: air and water.
TEST_F(AiPosture2Plan, AirAndWaterPreferACarrierWithRoomAlreadyInTheCity)
{
    for (bool transportToo : {false, true}) {
        World w(30, 30);
        w.land(8, 8, 14, 14);
        w.land(20, 20, 28, 28);
        w.city(Own::Green, 14, 14);
        w.city(Own::Red, 20, 20);
        const int32_t chopper = w.unit(Typ::TransportChopper, Own::Red, 20, 20);
        const int32_t transport = transportToo ? w.unit(Typ::Transport, Own::Red, 20, 20) : 0;
        w.start();
        gintDayNumber = 3;
        // The money pays just two troops for whichever carrier goes: Heavy Tank and Lite Tank for
        // the Transport, Lite Tank and Infantry for the chopper.
        glngPlayer2BankAccount = transportToo ? 1150 + 810 : 810 + 450;

        AiComputerShouldBuyWhatP();

        const int32_t sent = transportToo ? transport : chopper;
        EXPECT_EQ(piece(sent).Mis, Mis::Hunt);
        EXPECT_EQ(piece(sent).Ord, Ord::Destination);
        EXPECT_EQ(piece(sent).Hnt, glngGreenCapital);
        EXPECT_EQ(cargoList(piece(sent).Cry).size(), 2u);
        EXPECT_EQ(glngPlayer2BankAccount, 0);
        if (transportToo) {
            // When both carriers stand in the city, only the Transport is given orders.
            EXPECT_EQ(piece(chopper).Ord, Ord::None) << "the ship wins over the chopper";
        }
    }
}
