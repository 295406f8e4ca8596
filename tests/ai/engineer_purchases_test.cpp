/*
 * Checks the computer's engineer-related purchases. AiBuyBuildingTransportP keeps one live
 * rig-building Transport, recorded in glngAiBuildingTransport. AiBuyEngineerForOilRigsP sends an
 * engineer from the capital to Land Oil that no rig or engineer covers, and loads one into that
 * Transport when it stands in a city. AiBuyEngineerForPatriotsP sends an engineer to build
 * Patriots near a city with none. Repeated calls show that a unit already bought stops a second
 * purchase.
 */
#include "ai/engineer_purchases.h"

#include "model/containers.h"
#include "model/piece_life.h"
#include "purchase_fixture.h"
#include "support/world.h"

using AiEngineerPurchases = AiPurchase;

TEST_F(AiEngineerPurchases, OilBuildingTransportIsBoughtOnlyWhileThereIsNone)
{
    World w = twoCapitalsWorld();
    w.start();
    glngPlayer2BankAccount = 5000;
    AiBuyBuildingTransportP();
    const int32_t t = glngAiBuildingTransport;
    ASSERT_EQ(computerUnits(Typ::Transport), std::vector<int32_t>{t});
    EXPECT_EQ(piece(t).Loc, piece(glngRedCapital).Loc) << "no Neutral City: the capital";
    EXPECT_EQ(piece(t).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(t).Ord, Ord::None);
    // The Transport took 1000 of the 5000.
    EXPECT_EQ(glngPlayer2BankAccount, 4000);

    AiBuyBuildingTransportP();
    EXPECT_EQ(computerUnits(Typ::Transport).size(), 1u);
    // A dead Transport no longer counts, so the next call buys a replacement.
    kill(t);
    AiBuyBuildingTransportP();
    EXPECT_EQ(computerUnits(Typ::Transport).size(), 1u) << "the dead one is replaced";
}

TEST_F(AiEngineerPurchases, EngineerIsSentToTheLandOilByTheCapitalOnce)
{
    World w = twoCapitalsWorld();
    w.start();
    const int32_t oil = w.square(23, 27);
    piece(oil).Typ = Typ::LandOil;
    glngPlayer2BankAccount = 5000;

    AiBuyEngineerForOilRigsP();
    AiBuyEngineerForOilRigsP();

    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(engineers.size(), 1u) << "one already heading for Land Oil is enough";
    const PieceInfo& e = piece(engineers[0]);
    EXPECT_EQ(e.Loc, piece(glngRedCapital).Loc);
    EXPECT_EQ(e.Ord, Ord::Destination);
    EXPECT_EQ(e.Mis, Mis::None);
    EXPECT_EQ(e.Des, oil);
}

TEST_F(AiEngineerPurchases, NoLandOilEngineerWhenARigStandsThereOrOneHeadsForOtherOil)
{
    // Two worlds: one with a Red Oil Rig already on the Land Oil, one with an engineer bound for
    // other Land Oil at (5,5).
    for (bool rig : {true, false}) {
        World w = twoCapitalsWorld();
        if (rig)
            w.unit(Typ::OilRig, Own::Red, 23, 27);
        const int32_t elsewhere = rig ? 0 : w.unit(Typ::Engineer, Own::Red, 10, 10);
        w.start();
        piece(w.square(23, 27)).Typ = Typ::LandOil;
        if (!rig) {
            piece(w.square(5, 5)).Typ = Typ::LandOil;
            piece(elsewhere).Des = w.square(5, 5);
        }
        glngPlayer2BankAccount = 5000;
        AiBuyEngineerForOilRigsP();
        EXPECT_EQ(glngPlayer2BankAccount, 5000) << (rig ? "a rig stands there" : "one is on its way to oil");
    }
}

TEST_F(AiEngineerPurchases, OilTransportInACityTakesAnEngineerAfterItsCargo)
{
    World w = twoCapitalsWorld();
    const int32_t t = w.unit(Typ::Transport, Own::Red, 25, 25);
    const int32_t tank = w.unit(Typ::LiteTank, Own::Red, 25, 25);
    const int32_t atSea = w.unit(Typ::Transport, Own::Red, 29, 29);
    w.start();
    piece(t).Cry = "B" + cargoEntry(tank);
    piece(tank).Cry = "B";
    glngPlayer2BankAccount = 5000;

    // The recorded Transport at (29,29) is not in a city, so no engineer is bought for it.
    glngAiBuildingTransport = atSea;
    AiBuyEngineerForOilRigsP();
    EXPECT_TRUE(computerUnits(Typ::Engineer).empty()) << "at sea";

    glngAiBuildingTransport = t;
    AiBuyEngineerForOilRigsP();
    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(engineers.size(), 1u);
    // The engineer is listed after the tank, and the cargo string's first character turns from B
    // to A.
    EXPECT_EQ(piece(t).Cry, "A" + cargoEntry(tank) + cargoEntry(engineers[0]));
    EXPECT_EQ(piece(engineers[0]).Cry, "B");
    EXPECT_EQ(piece(engineers[0]).Mis, Mis::BuildRigs);
    EXPECT_EQ(piece(engineers[0]).Ord, Ord::None);
    // The Transport now carries an engineer, so a further call buys none.
    AiBuyEngineerForOilRigsP();
    EXPECT_EQ(computerUnits(Typ::Engineer).size(), 1u) << "it carries an engineer now";
}

TEST_F(AiEngineerPurchases, PatriotEngineerGoesToTheFirstEmptyClearSquareOfAnUncoveredCity)
{
    World w = twoCapitalsWorld();
    w.city(Own::Red, 25, 26);                 // next to the capital
    const int32_t guarded = w.city(Own::Red, 10, 20);
    const int32_t open = w.city(Own::Red, 15, 10);
    w.city(Own::Red, 30, 30);                 // water all round
    w.unit(Typ::Patriot, Own::Red, 10, 21);
    w.start();
    // Forest at (14,9) is not clear, so the engineer's destination moves on to (14,10).
    piece(w.square(14, 9)).Typ = Typ::Forest;
    glngPlayer2BankAccount = 5000;

    AiBuyEngineerForPatriotsP();
    AiBuyEngineerForPatriotsP();

    const std::vector<int32_t> engineers = computerUnits(Typ::Engineer);
    ASSERT_EQ(engineers.size(), 1u) << "its engineer in the city covers it on the second call";
    const PieceInfo& e = piece(engineers[0]);
    // Bought in the uncovered city at (15,10), not in the one beside the Patriot at (10,21).
    EXPECT_EQ(e.Loc, piece(open).Loc);
    EXPECT_EQ(e.Ord, Ord::Destination);
    EXPECT_EQ(e.Mis, Mis::BuildPatriots);
    EXPECT_EQ(e.Des, w.square(14, 10));
    EXPECT_NE(e.Loc, piece(guarded).Loc);
}
