// The unit step: boarding, landing, flying over, carrying cargo, running out
// of fuel, and what the other machine holds after the step's messages.

#include "turns/movement_fixture.h"

#include "combat/unload_unit.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "network/two_machines.h"
#include "turns/aircraft_fuel.h"
#include "turns/auto_move.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <set>
#include <string>

namespace {

// Steps one Green unit at a time on small worlds and checks pieces, pictures, sounds and the info
// bar. Each test starts as player 1 with no container entered and an empty info bar, so the info
// bar checks see only the step's own text.
class UnitStep : public MovementTest {
protected:
    UnitStep()
    {
        gbytWhosTurn = 1;
        gbolEnteredContainer = false;
        infoBarText.clear();
    }

    // One step of p onto (row, column), checked first as every caller does.
    static void stepTo(int32_t p, int16_t row, int16_t column)
    {
        // The unit and target go into these globals before the check, as the direct calls later in
        // this file also do.
        gCPI = p;
        gintNextRow = row;
        gintNextCol = column;
        CheckMoveP(row, column, 0);
        MoveUnitP();
    }

    // Places a Green unit with speed moves left; the Spd checks in the tests count down from this
    // number.
    static int32_t unitWithMoves(World& w, uint8_t type, int16_t row, int16_t column, int16_t speed)
    {
        const int32_t p = w.unit(type, Own::Green, row, column);
        piece(p).Spd = speed;
        return p;
    }
};

// 30 x 30 with land in columns 2 to 14 only: a sea to the east.
World eastSea()
{
    World w(30, 30);
    w.land(2, 2, 28, 14);
    return w;
}

// The tests compare these numbers to see which unit's picture is drawn in front of which.
int32_t zOf(int32_t p) { return spriteImage(GetICIF(p)).zOrder; }

TEST_F(UnitStep, LandUnitBoardsItsOwnTransportAtSea)
{
    World w = eastSea();
    // The Transport waits one column out to sea, beside the Infantry on shore column 14.
    const int32_t transport = w.unit(Typ::Transport, Own::Green, 10, 15);
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, 10, 14, 2);
    w.start();

    stepTo(infantry, 10, 15);

    // A container's Cry starts with "A" and lists its cargo entries; a carried unit's Cry is "B".
    // Boarding takes all the Infantry's moves, 2 to 0.
    EXPECT_EQ(piece(transport).Cry, "A" + cargoEntry(infantry));
    EXPECT_EQ(piece(infantry).Cry, "B");
    EXPECT_EQ(piece(infantry).Spd, 0);
    EXPECT_EQ(piece(infantry).Loc, squareAt(10, 15));
    EXPECT_EQ(piece(squareAt(10, 15)).OcI, transport) << "the Transport stays on top";
    // The shore square it left is empty again.
    EXPECT_EQ(piece(squareAt(10, 14)).OcT, OcT::Empty);
    EXPECT_GT(zOf(transport), zOf(infantry)) << "its picture comes to the front";
    EXPECT_FALSE(gbolEnteredContainer);
    EXPECT_TRUE(sounds.played(17)) << "the Infantry's move sound";
}

TEST_F(UnitStep, FighterLandsInItsOwnCity)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 10, 10);
    const int32_t fighter = unitWithMoves(w, Typ::Fighter, 10, 11, 5);
    // Fuel 10 of 27 and 5 moves: landing in its city refills fuel to 27 and ends its moves.
    piece(fighter).Fue = 10;
    w.start();

    stepTo(fighter, 10, 10);

    EXPECT_EQ(piece(fighter).Spd, 0);
    EXPECT_EQ(piece(fighter).Fue, 27) << "full fuel";
    EXPECT_EQ(piece(squareAt(10, 10)).OcI, city);
    // Only the info bar's first line, up to the carriage return, is the unit's line.
    EXPECT_EQ(infoBarText.substr(0, infoBarText.find('\r')),
              "The current selected unit is Fighter-" + std::to_string(fighter) +
                  "   Movement = 0/9   Fuel = 27/27   Strength = 3/3");
}

// The fuel check stops the Fighter on the last move of its destination
// order: its action ends once the step is whole, and the walk then presents
// the next unit; the step's line quotes the Fighter's rules, under the next
// unit's.
TEST_F(UnitStep, TheStepsLineQuotesTheMoversRulesAndTheWalkGoesOnAfterTheStep)
{
    World w = twoCapitalsWorld();
    w.city(Own::Green, 10, 7);
    const int32_t fighter = unitWithMoves(w, Typ::Fighter, 10, 12, 1);
    PieceInfo& f = piece(fighter);
    // One move and 6 fuel, ordered one square west: the step leaves Movement 0 and Fuel 5.
    f.Fue = 6;
    f.Ord = Ord::Destination;
    f.Des = squareAt(10, 11);
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, 20, 20, 2);
    w.start();
    // The walk resumes from the Fighter's index, so the next unit it presents is the Infantry.
    glngTurnWalkIndex = fighter;
    gCPI = fighter;
    gbolLowFuelWarned = false;

    MovementDestinationP();

    EXPECT_EQ(f.Loc, squareAt(10, 11));
    EXPECT_EQ(f.Spd, 0);
    EXPECT_EQ(gCPI, infantry) << "the walk went on";
    // The Fighter's line must stand in the info bar with the Infantry's text somewhere before it.
    const size_t fightersLine = infoBarText.find("The current selected unit is Fighter-" + std::to_string(fighter) +
                                                 "   Movement = 0/9   Fuel = 5/27   Strength = 3/3");
    ASSERT_NE(fightersLine, std::string::npos) << infoBarText;
    EXPECT_NE(infoBarText.substr(0, fightersLine).find("Infantry-" + std::to_string(infantry)), std::string::npos)
        << infoBarText;
}

TEST_F(UnitStep, FighterOverItsOwnDestroyerOnlyPassesOver)
{
    World w = eastSea();
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Green, 10, 16);
    const int32_t fighter = unitWithMoves(w, Typ::Fighter, 10, 15, 5);
    // One step over the Destroyer costs one move and one fuel, 5 to 4 and 10 to 9, and the
    // Destroyer stays the square's top piece.
    piece(fighter).Fue = 10;
    w.start();

    stepTo(fighter, 10, 16);

    EXPECT_EQ(piece(squareAt(10, 16)).OcI, destroyer);
    EXPECT_EQ(piece(fighter).Spd, 4);
    EXPECT_EQ(piece(fighter).Fue, 9);
}

TEST_F(UnitStep, InfantryKeepsItsMovesInItsOwnCity)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 10, 10);
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, 10, 11, 2);
    w.start();

    stepTo(infantry, 10, 10);

    // In its own city the Infantry spends one of its 2 moves, and its Cry stays "A", unlike the
    // "B" of a unit carried in a Transport.
    EXPECT_EQ(piece(infantry).Spd, 1);
    EXPECT_EQ(piece(infantry).Cry, "A");
    EXPECT_EQ(piece(squareAt(10, 10)).OcI, city);
    EXPECT_GT(zOf(infantry), zOf(city)) << "it stands in front of its city";
}

TEST_F(UnitStep, RefusedStepDoesNothing)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, 10, 10, 1);
    // A Mountain next door refuses the Infantry's step.
    piece(squareAt(10, 11)).Typ = Typ::Mountain;
    w.start();
    // Set beforehand so the test shows that the refused step clears it.
    gbolEnteredContainer = true;

    stepTo(infantry, 10, 11);

    EXPECT_EQ(piece(infantry).Loc, squareAt(10, 10));
    EXPECT_EQ(piece(infantry).Spd, 1);
    EXPECT_FALSE(gbolEnteredContainer);
    EXPECT_TRUE(infoBarText.empty());
}

TEST_F(UnitStep, DestroyerSetsOffAnEnemyMine)
{
    World w = eastSea();
    const int32_t mine = w.unit(Typ::Mine, Own::Red, 10, 16);
    const int32_t destroyer = unitWithMoves(w, Typ::Destroyer, 10, 15, 6);
    w.start();

    stepTo(destroyer, 10, 16);

    EXPECT_FALSE(piece(mine).Alv) << "used up by its blast";
    // The mine's blast costs the Destroyer 6 of its 12 strength.
    EXPECT_EQ(piece(destroyer).Str, 12 - 6);
}

// A Green Destroyer at (10, 16) is the top piece of its square, with Green
// units over it or not; it goes, and a Red Destroyer at (10, 17) then steps
// onto the square. A unit left there takes the square and is met by that
// step; a square left with no unit is empty and the Red ship takes it.
TEST_F(UnitStep, ASquareWhoseTopPieceGoesNamesTheUnitLeftOnIt)
{
    enum class Goes { Sunk, SailsAway, SailsOntoAMine };
    enum class Over { Nothing, Fighter, LoadedChopper };
    const struct {
        const char* name;
        Goes goes;
        Over over;
    } rows[] = {
        {"sunk under a Fighter", Goes::Sunk, Over::Fighter},
        {"sails away from under a Fighter", Goes::SailsAway, Over::Fighter},
        {"sails from under a Fighter onto a Red mine", Goes::SailsOntoAMine, Over::Fighter},
        {"sunk under a Transport Chopper whose rider has the lower index", Goes::Sunk, Over::LoadedChopper},
        {"sails away from under a loaded Transport Chopper", Goes::SailsAway, Over::LoadedChopper},
        {"sunk alone", Goes::Sunk, Over::Nothing},
        {"sails away alone", Goes::SailsAway, Over::Nothing},
    };
    for (const auto& r : rows) {
        // Each row builds a fresh world; the turn goes back to player 1 because the row before
        // ended on player 2.
        SCOPED_TRACE(r.name);
        gbytWhosTurn = 1;
        World w = eastSea();
        const int32_t ship = unitWithMoves(w, Typ::Destroyer, 10, 16, 6);
        const int32_t square = w.square(10, 16);
        int32_t stayer = 0;
        if (r.over == Over::Fighter) {
            stayer = w.unit(Typ::Fighter, Own::Green, 10, 16);
        } else if (r.over == Over::LoadedChopper) {
            // The rider is made before the Chopper, so it gets the lower index, as the row names
            // say.
            const int32_t rider = w.unit(Typ::Infantry, Own::Green, 10, 16);
            stayer = w.unit(Typ::TransportChopper, Own::Green, 10, 16);
            piece(rider).Cry = "B";
            piece(stayer).Cry = "A" + cargoEntry(rider);
        }
        // On sentry so the check after the step can see the unit woken to no order.
        if (stayer != 0)
            piece(stayer).Ord = Ord::Sentry;
        // The mine lies on (10, 15), the square the Destroyer sails onto.
        if (r.goes == Goes::SailsOntoAMine)
            w.unit(Typ::Mine, Own::Red, 10, 15);
        const int32_t red = w.unit(Typ::Destroyer, Own::Red, 10, 17);
        piece(red).Spd = 6;
        w.start();
        // Before anything goes, the Destroyer is the square's top piece over any Green units.
        ASSERT_EQ(piece(square).OcI, ship);

        // Sinking goes through UnloadUnitP; sailing away is an ordinary step west onto (10, 15).
        if (r.goes == Goes::Sunk)
            UnloadUnitP(ship, red, ship, 0);
        else
            stepTo(ship, 10, 15);
        ASSERT_NE(piece(ship).Loc, square) << "the Destroyer went";

        // Red's turn: its Destroyer checks a step onto the square the Green ship left.
        gbytWhosTurn = 2;
        gCPI = red;
        gintNextRow = 10;
        gintNextCol = 16;
        CheckMoveP(10, 16, 0);
        if (stayer != 0) {
            EXPECT_EQ(piece(square).OcI, stayer);
            EXPECT_EQ(piece(square).OcT, OcT::Unit);
            EXPECT_EQ(piece(stayer).Ord, Ord::None) << "woken, as the end of the turn would";
            // Either the step attacks the unit left on the square or it is refused; both count as
            // meeting it.
            EXPECT_TRUE((gbolIsAttack && glngTargetPiece == stayer) || !gbolIsMoveAllowed)
                << "the Red ship's step meets the unit: attack " << gbolIsAttack << " on " << glngTargetPiece
                << ", allowed " << gbolIsMoveAllowed;
        } else {
            EXPECT_EQ(piece(square).OcI, NoOccupant);
            EXPECT_EQ(piece(square).OcT, OcT::Empty);
            EXPECT_TRUE(gbolIsMoveAllowed && !gbolIsAttack);
            // With nothing left on the square the Red step is allowed, and completing it puts the
            // Red ship on top.
            MoveUnitP();
            EXPECT_EQ(piece(square).OcI, red) << "the Red ship takes the empty square";
        }
    }
}

// Steps in a network game and checks the messages sent and the slave's copy of the world after
// them.
class NetworkStep : public UnitStep {
protected:
    // The slave's copy of the world as it stands now.
    static Machine slave()
    {
        // A slave machine playing player 2, used as the other end of each Link.
        Machine m;
        m.master = false;
        m.playerNumber = 2;
        return m;
    }
    // Puts the game type back to one player, since each test switches it to Network after building
    // its world.
    ~NetworkStep() override { gbytGameType = GameType::OnePlayer; }
};

TEST_F(NetworkStep, TransportWithTwoTanksArrivesWholeOnTheOtherMachine)
{
    World w = eastSea();
    const int32_t transport = unitWithMoves(w, Typ::Transport, 10, 15, 4);
    // Two tanks ride the Transport: each gets Cry "B" and its entry appended to the Transport's
    // Cry.
    const int32_t tanks[] = {w.unit(Typ::LiteTank, Own::Green, 10, 15), w.unit(Typ::LiteTank, Own::Green, 10, 15)};
    for (int32_t t : tanks) {
        piece(t).Cry = "B";
        piece(transport).Cry += cargoEntry(t);
    }
    w.start();
    gbytGameType = GameType::Network;
    Link link(slave());

    stepTo(transport, 10, 16);

    EXPECT_EQ(piece(tanks[1]).Loc, squareAt(10, 16));
    // The whole records of everything the step changed go over (the other
    // machine's record receiver writes them over its copies).
    std::set<int32_t> records;
    // Texts beginning "34" carry a piece index in the five digits after the code; the set gathers
    // those indexes.
    for (const std::string& t : link.texts)
        if (t.starts_with("34"))
            records.insert(std::stoi(t.substr(2, 5)));
    for (int32_t p : {transport, tanks[0], tanks[1], squareAt(10, 15), squareAt(10, 16)})
        EXPECT_TRUE(records.contains(p)) << p;
    const auto image = [&](int32_t p) { return link.other().images.at(static_cast<size_t>(GetICIF(p))); };
    // On the other machine the Transport's picture and its cargo's pictures have moved to the same
    // left edge.
    EXPECT_EQ(image(transport).left, 15 * 32);
    EXPECT_EQ(image(tanks[0]).left, 15 * 32) << "the cargo's pictures follow";
    ASSERT_FALSE(link.texts.empty());
    // The first text sent names the Transport and its target square, each as five zero-padded
    // digits.
    EXPECT_EQ(link.texts.front(), "21" + zeroPadded(transport, 5) + zeroPadded(squareAt(10, 16), 5) + kMessageEnd);
    bool departure = false, sighting = false;
    for (const std::string& t : link.texts) {
        // The test looks for a "35" text naming the square left and the Transport, and a "46" text
        // naming the Transport, anywhere among the sent texts.
        departure = departure ||
                    t == "35" + zeroPadded(squareAt(10, 15), 5) + zeroPadded(transport, 5) + kMessageEnd;
        sighting = sighting || t == "46" + zeroPadded(transport, 5) + kMessageEnd;
    }
    EXPECT_TRUE(departure);
    EXPECT_TRUE(sighting);
}

TEST_F(NetworkStep, AFighterLeftOverTheSquareItsDestroyerLeftHoldsItOnBothMachines)
{
    World w = eastSea();
    const int32_t destroyer = unitWithMoves(w, Typ::Destroyer, 10, 16, 6);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 10, 16);
    piece(fighter).Ord = Ord::Sentry;
    const PieceInfo& square = piece(w.square(10, 16));
    w.start();
    gbytGameType = GameType::Network;
    Link link(slave());

    stepTo(destroyer, 10, 15);

    EXPECT_EQ(square.OcI, fighter);
    EXPECT_EQ(link.other().pieces.at(w.square(10, 16)), square);
    EXPECT_EQ(link.other().pieces.at(fighter), piece(fighter)) << "woken on both machines";
}

TEST_F(NetworkStep, FighterOutOfFuelCrashesOnBothMachines)
{
    World w = twoCapitalsWorld();
    const int32_t fighter = unitWithMoves(w, Typ::Fighter, 10, 10, 5);
    // One fuel left: the step uses it up, and the Fighter dies on (10, 11), leaving that square
    // empty.
    piece(fighter).Fue = 1;
    w.start();
    gbytGameType = GameType::Network;
    Link link(slave());
    // Collects the log lines written from here on, so the test can see that no "36" message was
    // refused.
    const NewLogLines logged;

    stepTo(fighter, 10, 11);

    EXPECT_FALSE(piece(fighter).Alv);
    EXPECT_EQ(piece(squareAt(10, 11)).OcT, OcT::Empty);
    bool lost = false;
    for (const std::string& t : link.texts)
        lost = lost || t == "36" + zeroPadded(fighter, 5) + zeroPadded(squareAt(10, 11), 5) + kMessageEnd;
    EXPECT_TRUE(lost);
    EXPECT_FALSE(link.other().pieces.at(fighter).Alv);
    EXPECT_EQ(link.other().pieces.at(squareAt(10, 11)).OcT, OcT::Empty);
    for (const std::string& line : logged())
        EXPECT_EQ(line.find("Bad message 36"), std::string::npos) << line;
}

TEST_F(NetworkStep, ReceivedDepartureAndHostileLossesAreCheckedFirst)
{
    World w = twoCapitalsWorld();
    const int32_t fighter = unitWithMoves(w, Typ::Fighter, 10, 10, 5);
    w.start();
    gbytGameType = GameType::Network;
    // This machine is the slave; Green, whose the fighter is, moves.
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = Own::Green;
    // Square (10, 10) as five zero-padded digits, reused to build the messages below.
    const std::string square = zeroPadded(squareAt(10, 10), 5);
    glngMoveFromSquare = 0;
    // A well-formed "35" message sets the square the move comes from and the unit that stood
    // there.
    DataInP("35" + square + zeroPadded(fighter, 5));
    EXPECT_EQ(glngMoveFromSquare, squareAt(10, 10));
    EXPECT_EQ(glngMoveFromSquareOccupant, fighter);

    const NewLogLines logged;
    // A copy of every piece, compared after the bad messages to show that none of them changed
    // anything.
    const std::vector<PieceInfo> before = Gpiece;
    // Each text puts a square where a unit belongs or the reverse, drops a field, or carries 99999
    // as an index.
    for (const std::string& bad : {"36" + square + square, "36" + zeroPadded(fighter, 5), "3699999" + square,
                                   "43" + zeroPadded(fighter, 5) + square + square, "35" + square + "99999"})
        DataInP(bad);
    EXPECT_EQ(Gpiece, before) << "a bad message changes nothing";
    // One log line for each of the five bad messages.
    EXPECT_EQ(logged().size(), 5u);
    EXPECT_FALSE(gbolIsRemoteAction);
    // Restores the master role and player number, which the fixture does not reset.
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
}

} // namespace
