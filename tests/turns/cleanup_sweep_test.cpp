/*
 * Runs the end-of-turn sweep EndTurnCleanUpPiecesP once over a small built world and checks what
 * it mends. Each test first puts the world into one inconsistent state: a unit left on water, a
 * dead record that keeps its image, a live unit without one, a cargo list naming a dead or distant
 * piece, or a square and a piece that disagree about who stands where. After the sweep, the test
 * reads back the pieces, squares, cargo strings, the computer's account and, in network games, the
 * records sent. All tests share the fixture's world, which is started before any test body adds
 * its own units.
 */
#include "end_of_turn_fixture.h"

#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "turns/cleanup_sweep.h"
#include "turns/turn_state.h"

namespace {

class CleanupSweep : public EndOfTurnTest {
protected:
    // Land from (2, 2) to (28, 28) in a 30 x 30 sea; Green's capital at
    // (3, 3), Red's at (25, 25).
    CleanupSweep() : w(twoCapitalsWorld())
    {
        w.start();
        // The computer's account starts at 1000, so any price the sweep credits shows up as the
        // amount above 1000.
        glngPlayer2BankAccount = 1000;
    }

    bool hasImage(int32_t p) const
    {
        // An image index past the end of imgPiece counts as no image instead of being read out of
        // range.
        const size_t image = static_cast<size_t>(GetICIF(p));
        return image < imgPiece.size() && imgPiece[image].loaded;
    }

    // A transport at sea off the west coast with an Infantry aboard.
    std::pair<int32_t, int32_t> loadedTransport(int16_t row)
    {
        // Column 1 is sea, because land starts at column 2. Transport and rider share that square,
        // and the rider's "B" and the transport's "A" plus its entry are the two sides the sweep
        // compares.
        const int32_t transport = w.unit(Typ::Transport, Own::Green, row, 1);
        const int32_t rider = w.unit(Typ::Infantry, Own::Green, row, 1);
        piece(rider).Cry = "B";
        piece(transport).Cry = "A" + cargoEntry(rider);
        return {transport, rider};
    }

    World w;
};

TEST_F(CleanupSweep, ComputerUnitLeftOnWaterDrownsAndItsPriceGoesToTheComputer)
{
    // Row 15, column 1 is open sea, and the Infantry stands there with no container listing it.
    const int32_t infantry = w.unit(Typ::Infantry, Own::Red, 15, 1);
    const int32_t square = piece(infantry).Loc;
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_FALSE(hasImage(infantry));
    EXPECT_EQ(glngPlayer2BankAccount, 1000 + 450) << "the price of an Infantry";
    EXPECT_EQ(piece(square).OcI, NoOccupant);
    EXPECT_EQ(piece(square).OcT, OcT::Empty) << "the square is freed whole";
}

TEST_F(CleanupSweep, HumansDrownedUnitAlsoPaysTheComputer)
{
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 15, 1);
    // The price comes from GetCostF rather than a constant, so the check holds whatever a
    // HeavyTank costs.
    const int16_t price = GetCostF(tank);
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_EQ(glngPlayer2BankAccount, 1000 + price);
}

TEST_F(CleanupSweep, EngineersAndCarriedUnitsStayOnWater)
{
    // The square becomes WaterOil, so the engineer stands on that kind of water. Neither it nor
    // the listed rider drowns, and no money moves.
    piece(w.square(15, 1)).Typ = Typ::WaterOil;
    const int32_t engineer = w.unit(Typ::Engineer, Own::Red, 15, 1);
    const auto [transport, rider] = loadedTransport(20);
    EndTurnCleanUpPiecesP();
    EXPECT_TRUE(piece(engineer).Alv);
    EXPECT_TRUE(piece(rider).Alv);
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(rider));
    EXPECT_EQ(glngPlayer2BankAccount, 1000);
}

TEST_F(CleanupSweep, ImageAndAliveFlagThatDisagreeAreRepaired)
{
    // A dead record whose image was left behind, and a live unit whose
    // image was lost, each naming itself on its square.
    const int32_t ghost = w.unit(Typ::Infantry, Own::Green, 5, 5);
    const int32_t square = piece(ghost).Loc;
    // The ghost stays named on its square with its image still loaded; only its alive flag is
    // cleared.
    piece(ghost).Alv = false;
    const int32_t blind = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    const int32_t blindSquare = piece(blind).Loc;
    // The tank is still alive and on its square, but its image slot is unloaded.
    imgPiece.at(static_cast<size_t>(GetICIF(blind))).loaded = false;
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(hasImage(ghost));
    EXPECT_EQ(piece(ghost).Typ, 0) << "reset as a dead slot";
    EXPECT_FALSE(piece(blind).Alv);
    EXPECT_EQ(piece(blindSquare).OcI, NoOccupant);
    EXPECT_EQ(piece(blindSquare).OcT, OcT::Empty);
    EXPECT_EQ(piece(square).OcI, NoOccupant) << "no piece stands there any more";
}

TEST_F(CleanupSweep, CargoListLosesTheDeadAndKeepsTheOthersInOrder)
{
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 20, 1);
    int32_t riders[3];
    for (int32_t& r : riders) {
        r = w.unit(Typ::Infantry, Own::Green, 20, 1);
        piece(r).Cry = "B";
    }
    piece(transport).Cry = "A" + cargoEntry(riders[0]) + cargoEntry(riders[1]) + cargoEntry(riders[2]);
    // The middle rider is killed and loses its image, while the transport's list still names it
    // between the other two.
    AssignDeadValuesP(riders[1]);
    imgPiece.at(static_cast<size_t>(GetICIF(riders[1]))).loaded = false;
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(riders[0]) + cargoEntry(riders[2]));
}

TEST_F(CleanupSweep, CargoListLosesAPieceThatStandsElsewhere)
{
    // The listed index was given to a new unit far away after its rider died.
    const auto [transport, rider] = loadedTransport(20);
    const int32_t stranger = w.unit(Typ::Infantry, Own::Green, 12, 12);
    // The stranger is alive but stands at (12, 12), not on the transport's square, so its entry in
    // the list is stale.
    piece(transport).Cry += cargoEntry(stranger);
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(rider));
    EXPECT_TRUE(piece(stranger).Alv);
}

TEST_F(CleanupSweep, LiveUnitOnASquareNamingNoOccupantBecomesItsTopPiece)
{
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 8, 8);
    PieceInfo& square = piece(piece(tank).Loc);
    // The tank keeps its Loc, but its square no longer names it. The sweep must register it again
    // as the square's Unit and clear its Destination order.
    square.OcI = NoOccupant;
    square.OcT = OcT::Empty;
    piece(tank).Ord = Ord::Destination;
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(square.OcI, tank);
    EXPECT_EQ(square.OcT, OcT::Unit);
    EXPECT_EQ(piece(tank).Ord, Ord::None);
}

TEST_F(CleanupSweep, SquareNamingAPieceThatStandsElsewhereIsEmptied)
{
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 8, 8);
    const int32_t stale = w.square(9, 9);
    // (9, 9) names the tank, though the tank's Loc is (8, 8).
    piece(stale).OcI = tank;
    piece(stale).OcT = OcT::Unit;
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(piece(stale).OcI, NoOccupant);
    EXPECT_EQ(piece(piece(tank).Loc).OcI, tank);
}

// Mends: a removed piece takes its riders; a rider whose container no
// longer lists it is set down; a live piece off the map is removed.
TEST_F(CleanupSweep, RemovedTransportTakesItsCargoWithIt)
{
    const auto [transport, rider] = loadedTransport(20);
    const int32_t square = piece(transport).Loc;
    // Unloading only the transport's image is enough: the sweep removes it, then its rider, and
    // then frees the square.
    imgPiece.at(static_cast<size_t>(GetICIF(transport))).loaded = false;
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(piece(transport).Alv);
    EXPECT_FALSE(piece(rider).Alv) << "no live rider left at sea without its transport";
    EXPECT_FALSE(hasImage(rider));
    EXPECT_EQ(piece(square).OcI, NoOccupant);
    EXPECT_EQ(piece(square).OcT, OcT::Empty);
}

// The Fighter has the lower index: the sweep has passed it by the time the
// Destroyer over which it stands is removed.
TEST_F(CleanupSweep, RemovedTopPieceLeavesItsSquareToTheUnitStandingThere)
{
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 20, 1);
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 20, 1);
    PieceInfo& square = piece(w.square(20, 1));
    square.OcI = destroyer;
    piece(fighter).Ord = Ord::Sentry;
    // The Fighter's Sentry order is set so the test can see it cleared to None once the Fighter
    // becomes the square's top piece.
    imgPiece.at(static_cast<size_t>(GetICIF(destroyer))).loaded = false;
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(piece(destroyer).Alv);
    EXPECT_EQ(square.OcI, fighter);
    EXPECT_EQ(square.OcT, OcT::Unit);
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
}

TEST_F(CleanupSweep, RiderWhoseContainerNoLongerListsItIsSetDown)
{
    const int32_t chopper = w.unit(Typ::TransportChopper, Own::Green, 8, 8);
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 8, 8);
    piece(rider).Cry = "B";
    // The chopper's list is empty, so the rider's "B" has no matching entry. The sweep turns it to
    // "A" and leaves the rider alive on its square.
    piece(chopper).Cry = "A";
    EndTurnCleanUpPiecesP();
    EXPECT_TRUE(piece(rider).Alv);
    EXPECT_EQ(piece(rider).Cry, "A");
}

TEST_F(CleanupSweep, LivePieceOffTheMapIsRemoved)
{
    const int32_t lost = w.unit(Typ::Fighter, Own::Green, 8, 8);
    piece(piece(lost).Loc).OcI = NoOccupant;
    piece(piece(lost).Loc).OcT = OcT::Empty;
    // A Loc of 0 is off the map. The square was emptied first, so only the piece record still
    // holds the unit.
    piece(lost).Loc = 0;
    EndTurnCleanUpPiecesP();
    EXPECT_FALSE(piece(lost).Alv);
    EXPECT_FALSE(hasImage(lost));
    // 900 is every square of the 30 x 30 map.
    for (int32_t s = 1; s <= 900; ++s)
        ASSERT_NE(piece(s).OcI, lost);
}

TEST_F(CleanupSweep, NetworkTurnDropsStrandedDestinationsAndTellsEveryRemoval)
{
    const auto [transport, rider] = loadedTransport(20);
    piece(rider).Ord = Ord::Destination;
    piece(rider).Mis = Mis::None;
    const auto [transport2, patroller] = loadedTransport(21);
    piece(patroller).Ord = Ord::Destination;
    // Both riders are aboard at sea on Destination orders. Only the one with no mission loses
    // them; the patroller keeps its orders.
    piece(patroller).Mis = Mis::Patrol;
    const int32_t blind = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    imgPiece.at(static_cast<size_t>(GetICIF(blind))).loaded = false;
    gbytGameType = GameType::Network;
    SentMessages sent;
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(piece(rider).Ord, Ord::None);
    EXPECT_EQ(piece(patroller).Ord, Ord::Destination) << "a patrol keeps its orders";
    // The removal of the blind tank must appear among the sent texts as exactly this record: "50",
    // the index padded to five digits, then kMessageEnd.
    const std::string died = std::string("50") + zeroPadded(blind, 5) + kMessageEnd;
    EXPECT_NE(std::find(sent.texts.begin(), sent.texts.end(), died), sent.texts.end());
    (void)transport;
    (void)transport2;
}

TEST_F(CleanupSweep, SlaveGetsItsOwnNameBackAsTheOpponentsName)
{
    gbytGameType = GameType::Network;
    // On the non-master side of a network game, the sweep copies the setup name into the
    // opponent's name.
    gbolIsMaster = false;
    gstrSetupName = "Anna";
    gstrPlayer2Name = "Bob";
    SentMessages sent;
    EndTurnCleanUpPiecesP();
    EXPECT_EQ(gstrPlayer2Name, "Anna");
}

} // namespace
