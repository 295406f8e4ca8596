// Automatic movement: straight flights, patrol legs in both forms, the
// detour of a boxed-in ship, exploration targets, and the refusals of
// destinations and patrol points that lie off the map.

#include "turns/movement_fixture.h"

#include "combat/unload_unit.h"
#include "display/map_display.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "setup/game_state.h"
#include "support/world.h"
#include "turns/auto_move.h"
#include "turns/end_game.h"
#include "turns/step_state.h"
#include "turns/turn_state.h"

#include <string>
#include <vector>

namespace {

class AutoMove : public MovementTest {
protected:
    AutoMove()
    {
        gbolGameOver = false;
        gbytWhosTurn = 1;
        gbolIsTurnWalkBusy = false;
    }

    // A unit of side owner on orders Destination towards des.
    static int32_t heading(World& w, uint8_t type, uint8_t owner, int16_t row, int16_t column, int32_t des,
                           int16_t speed)
    {
        const int32_t p = w.unit(type, owner, row, column);
        piece(p).Spd = speed;
        piece(p).Ord = Ord::Destination;
        piece(p).Mis = Mis::None;
        piece(p).Des = des;
        return p;
    }
};

std::string fiveDigits(int32_t n) { return zeroPadded(n, 5); }

TEST_F(AutoMove, FighterFliesDiagonallyUntilLevelThenStraight)
{
    World w = twoCapitalsWorld();
    const int32_t fighter = heading(w, Typ::Fighter, Own::Green, 10, 10, squareAt(13, 15), 9);
    w.start();
    gCPI = fighter;
    display.watched = fighter;

    MovementDestinationP();

    const std::vector<int32_t> expected{squareAt(11, 11), squareAt(12, 12), squareAt(13, 13), squareAt(13, 14),
                                        squareAt(13, 15)};
    EXPECT_EQ(display.trail, expected);
    // Arrived with moves left: it waits for the player, orders None.
    EXPECT_EQ(piece(fighter).Spd, 4);
    EXPECT_EQ(piece(fighter).Fue, 27 - 5);
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
    EXPECT_EQ(piece(squareAt(13, 15)).OcI, fighter);
    EXPECT_EQ(piece(squareAt(10, 10)).OcT, OcT::Empty);
}

TEST_F(AutoMove, NoDestinationMakesNoStep)
{
    World w = twoCapitalsWorld();
    const int32_t tank = heading(w, Typ::LiteTank, Own::Green, 10, 10, 0, 4);
    w.start();
    gCPI = tank;
    gbolAiMoveFlag = false;
    MovementDestinationP();
    EXPECT_EQ(piece(tank).Loc, squareAt(10, 10));
    EXPECT_EQ(piece(tank).Spd, 4);
    EXPECT_TRUE(gbolAiMoveFlag);
}

TEST_F(AutoMove, PlainPatrolOfThreePointsWraps)
{
    World w = twoCapitalsWorld();
    const int32_t p1 = squareAt(10, 12), p2 = squareAt(12, 12), p3 = squareAt(12, 10);
    const int32_t fighter = heading(w, Typ::Fighter, Own::Green, 10, 10, p1, 9);
    piece(fighter).Mis = Mis::Patrol;
    piece(fighter).PatStr = "1" + fiveDigits(p1) + fiveDigits(p2) + fiveDigits(p3);
    w.start();
    gCPI = fighter;

    struct Leg {
        int32_t arrivesAt;
        char digit;
        int32_t nextDes;
    } legs[] = {{p1, '2', p2}, {p2, '3', p3}, {p3, '1', p1}};
    for (const Leg& leg : legs) {
        MovementDestinationP();
        EXPECT_EQ(piece(fighter).Loc, leg.arrivesAt);
        EXPECT_EQ(piece(fighter).PatStr[0], leg.digit);
        EXPECT_EQ(piece(fighter).Des, leg.nextDes);
        EXPECT_EQ(piece(fighter).Ord, Ord::Destination) << "a patrol keeps going";
    }
}

// 30 x 30 with land in columns 2 to 14 only: a sea to the east.
World eastSea()
{
    World w(30, 30);
    w.land(2, 2, 28, 14);
    return w;
}

TEST_F(AutoMove, CarrierPatrolFollowsItsCarrier)
{
    World w = eastSea();
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 10, 20);
    // Point 1 two columns east of the carrier, point 2 two rows south, then home.
    const int32_t fighter = heading(w, Typ::Fighter, Own::Green, 10, 23, 0, 9);
    piece(fighter).Mis = Mis::Patrol;
    piece(fighter).PatStr = "c1+00+02+02+00E" + fiveDigits(carrier);
    w.start();
    // The carrier has sailed two squares east since the points were picked.
    piece(squareAt(10, 20)).OcT = OcT::Empty;
    piece(squareAt(10, 20)).OcI = NoOccupant;
    piece(carrier).Loc = squareAt(10, 22);
    piece(squareAt(10, 22)).OcT = OcT::Container;
    piece(squareAt(10, 22)).OcI = carrier;
    piece(fighter).Des = squareAt(10, 24);
    gCPI = fighter;

    MovementDestinationP();
    EXPECT_EQ(piece(fighter).Loc, squareAt(10, 24));
    EXPECT_EQ(piece(fighter).PatStr.substr(0, 2), "c2");
    EXPECT_EQ(piece(fighter).Des, squareAt(12, 22)) << "two rows south of where the carrier is now";

    MovementDestinationP();
    EXPECT_EQ(piece(fighter).Loc, squareAt(12, 22));
    EXPECT_EQ(piece(fighter).Des, squareAt(10, 22)) << "home is the carrier's square";
}

TEST_F(AutoMove, PatrolPointOffTheMapIsRefused)
{
    World w = eastSea();
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 10, 27);
    // Point 2 lies five columns east of the carrier: past column 30. Read as
    // a plain square number it would land on the next row's west edge.
    const int32_t fighter = heading(w, Typ::Fighter, Own::Green, 10, 28, squareAt(10, 29), 9);
    piece(fighter).Mis = Mis::Patrol;
    piece(fighter).PatStr = "c1+00+02+00+05E" + fiveDigits(carrier);
    w.start();
    gCPI = fighter;

    MovementDestinationP();

    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(infoBarText.starts_with("The patrol of Fighter-" + std::to_string(fighter) + " was canceled.\r\n"))
        << infoBarText;
    EXPECT_TRUE(sounds.played(5));
    EXPECT_EQ(piece(fighter).Loc, squareAt(10, 29));
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
    EXPECT_EQ(piece(fighter).Mis, Mis::None);
    EXPECT_EQ(piece(fighter).Des, squareAt(10, 29)) << "no square off the map is ever set";
}

TEST_F(AutoMove, DestinationOffTheMapIsRefused)
{
    World w = twoCapitalsWorld();
    const int32_t tank = heading(w, Typ::LiteTank, Own::Green, 10, 10, 30 * 30 + 1, 4);
    w.start();
    gCPI = tank;
    prompts.expectMessage("DESTINATION OFF THE MAP!");
    const NewLogLines logged;

    MovementDestinationP();

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_EQ(piece(tank).Loc, squareAt(10, 10));
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_TRUE(logged().empty());
}

TEST_F(AutoMove, BoxedInShipTriesEightDetoursThenEndsItsMove)
{
    // The computer's Destroyer in a one-square channel behind its own
    // Battleship: every detour offers the same refused square.
    World w(30, 30);
    w.land(2, 2, 28, 28);
    piece(squareAt(10, 20)).Typ = Typ::Water;
    piece(squareAt(10, 21)).Typ = Typ::Water;
    w.unit(Typ::Battleship, Own::Red, 10, 21);
    gbytWhosTurn = 2;
    const int32_t destroyer = heading(w, Typ::Destroyer, Own::Red, 10, 20, squareAt(10, 25), 6);
    w.start();
    gCPI = destroyer;

    MovementDestinationP();

    EXPECT_EQ(piece(destroyer).Loc, squareAt(10, 20));
    EXPECT_EQ(piece(destroyer).Spd, 0) << "its action ended";
    EXPECT_EQ(gbytDetourTryCount, 9);
}

TEST_F(AutoMove, NewDirectionIsTheNearestFreeNeighbourFirstInRowOrder)
{
    World w = eastSea();
    const int32_t destroyer = heading(w, Typ::Destroyer, Own::Green, 10, 20, squareAt(10, 25), 6);
    w.unit(Typ::Battleship, Own::Green, 10, 21);
    w.start();
    gintNextRow = 10;
    gintNextCol = 21;
    FindNewDirectionP(destroyer);
    // (9, 21) and (11, 21) are both 4 from the destination; row order wins.
    EXPECT_EQ(gintNextRow, 9);
    EXPECT_EQ(gintNextCol, 21);
}

TEST_F(AutoMove, ExplorationTargets)
{
    struct Row {
        const char* name;
        uint8_t type;
        int16_t fuel;
        int16_t column; // of the square found on row 10; 0: nothing found
    };
    // An explorer at (10, 16) at sea, two squares from its city; the only
    // dark squares are (10, 21), five away, and (10, 29) beside the Border
    // of column 30.
    const Row rows[] = {
        {"a ship finds the dark square five away", Typ::Destroyer, 0, 21},
        {"an aircraft with 5 fuel finds it", Typ::Fighter, 5, 21},
        {"an aircraft with 4 fuel finds nothing", Typ::Fighter, 4, 0},
        {"an aircraft with 0 fuel finds nothing", Typ::Fighter, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w = eastSea();
        for (int16_t r = 1; r <= 30; ++r)
            piece(squareAt(r, 30)).Typ = Typ::Border;
        piece(squareAt(10, 21)).Mis = View::Unexplored;
        piece(squareAt(10, 29)).Mis = View::Unexplored;
        w.city(Own::Green, 10, 14);
        const int32_t explorer = heading(w, row.type, Own::Green, 10, 16, squareAt(10, 16), 4);
        piece(explorer).Mis = Mis::RemoveDarkness;
        piece(explorer).Fue = row.fuel;
        w.start();
        sounds.numbers.clear();
        // The world's size is known only now that it is built.
        const int32_t expected = row.column == 0 ? 0 : squareAt(10, row.column);
        EXPECT_EQ(FindDarknessF(explorer), expected);
        EXPECT_EQ(sounds.played(5), expected == 0);
        EXPECT_EQ(piece(explorer).Mis, expected == 0 ? Mis::None : Mis::RemoveDarkness);
        EXPECT_EQ(piece(explorer).Ord, expected == 0 ? Ord::None : Ord::Destination);
    }
}

TEST_F(AutoMove, ExplorersAndTheBorder)
{
    // The last dark square lies beside the Border: a ship passes it over, a
    // land unit may take it.
    for (const uint8_t type : {Typ::Destroyer, Typ::Infantry}) {
        World w(30, 30);
        for (int16_t c = 1; c <= 30; ++c)
            piece(squareAt(1, c)).Typ = Typ::Border;
        if (type == Typ::Infantry)
            w.land(2, 2, 28, 28);
        piece(squareAt(2, 10)).Mis = View::Unexplored;
        const int32_t explorer = heading(w, type, Own::Green, 4, 10, squareAt(4, 10), 4);
        piece(explorer).Mis = Mis::RemoveDarkness;
        w.start();
        EXPECT_EQ(FindDarknessF(explorer), type == Typ::Infantry ? squareAt(2, 10) : 0) << int(type);
    }
}

TEST_F(AutoMove, ExplorerOnItsWayHomeKeepsItsDestination)
{
    World w = twoCapitalsWorld();
    const int32_t home = glngGreenCapital;
    const int32_t fighter = heading(w, Typ::Fighter, Own::Green, 10, 10, piece(home).Loc, 9);
    piece(fighter).Mis = Mis::RemoveDarkness;
    piece(squareAt(10, 12)).Mis = View::Unexplored;
    w.start();
    EXPECT_EQ(FindDarknessF(fighter), 0);
    EXPECT_EQ(piece(fighter).Mis, Mis::RemoveDarkness) << "no refusal: the way home stands";
    EXPECT_FALSE(sounds.played(5));
}

// The newest line of the info bar that names the piece, empty when none.
std::string newestInfoBarLineOf(int32_t p)
{
    const std::string named = "-" + std::to_string(p) + "   Movement = ";
    size_t from = 0;
    while (from < infoBarText.size()) {
        size_t end = infoBarText.find("\r\n", from);
        if (end == std::string::npos)
            end = infoBarText.size();
        const std::string line = infoBarText.substr(from, end - from);
        if (line.find(named) != std::string::npos)
            return line;
        from = end + 2;
    }
    return {};
}

// A detour around a piece of its own side steps the mover next to an enemy
// it could not see: the sighting wakes it, as on any other step, and it
// waits for the player with the moves it has left, as the info bar says.
TEST_F(AutoMove, SightingOnADetourStepKeepsTheMovesLeft)
{
    struct Row {
        const char* name;
        uint8_t type;
        int16_t row, column;               // where the mover starts
        int16_t desRow, desColumn;         // its destination
        int16_t blockerRow, blockerColumn; // its own piece on the first square of its path
        uint8_t blockerType;
        int16_t detourRow, detourColumn;   // the detour square
        int16_t enemyRow, enemyColumn;     // hidden, two squares from the detour square only
        bool eastSea;
    };
    const Row rows[] = {
        // Its path runs over its own tank; of the squares no farther from
        // the destination by rows plus columns, the traffic-jam detour takes
        // the last in row order, one column farther east of it.
        {"a tank sidestepping its own tank", Typ::HeavyTank, 9, 14, 11, 4, 10, 13, Typ::HeavyTank, 10, 15, 10, 17,
         false},
        {"a ship turned aside by its own Battleship", Typ::Destroyer, 10, 20, 10, 25, 10, 21, Typ::Battleship, 9, 21,
         8, 23, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w = row.eastSea ? eastSea() : twoCapitalsWorld();
        const int32_t mover = w.unit(row.type, Own::Green, row.row, row.column);
        w.unit(row.blockerType, Own::Green, row.blockerRow, row.blockerColumn);
        const int32_t enemy = w.unit(row.type, Own::Red, row.enemyRow, row.enemyColumn);
        w.start();
        spriteImage(GetICIF(enemy)).visible = false;
        const int16_t full = GetMaxSpeedF(mover);
        piece(mover).Spd = full;
        piece(mover).Ord = Ord::Destination;
        piece(mover).Mis = Mis::None;
        piece(mover).Des = squareAt(row.desRow, row.desColumn);
        infoBarText.clear();
        gCPI = mover;

        MovementDestinationP();

        ASSERT_EQ(piece(mover).Loc, squareAt(row.detourRow, row.detourColumn));
        EXPECT_TRUE(spriteImage(GetICIF(enemy)).visible) << "sighted from the detour square";
        EXPECT_EQ(piece(mover).Ord, Ord::None) << "the sighting woke it";
        EXPECT_EQ(piece(mover).Spd, full - 1) << "one step spent, the rest kept";
        EXPECT_EQ(gCPI, mover) << "it stays the current unit";
        const std::string line = newestInfoBarLineOf(mover);
        EXPECT_NE(line.find("   Movement = " + std::to_string(piece(mover).Spd) + "/" + std::to_string(full) + "   "),
                  std::string::npos)
            << "the info bar shows what it holds: " << line;
    }
}

// A mover destroyed while its step pauses stops there: in a network game no
// further record goes out for it, and none with a movement of -1.
TEST_F(AutoMove, MoverDestroyedDuringItsStepStops)
{
    World w = twoCapitalsWorld();
    const int32_t tank = heading(w, Typ::LiteTank, Own::Green, 10, 10, squareAt(10, 14), 4);
    w.start();
    gbytGameType = GameType::Network;
    SentMessages sent;
    gCPI = tank;
    const NewLogLines logged;
    // Something destroys it while its first step sounds and pauses.
    bool destroyed = false;
    sounds.onPlay = [tank, &destroyed](int16_t) {
        if (!destroyed) {
            destroyed = true;
            UnloadUnitP(tank, tank, tank, 1);
        }
    };

    MovementDestinationP();

    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_EQ(piece(squareAt(10, 12)).OcT, OcT::Empty) << "it took no second step";
    for (const std::string& text : sent.texts) {
        EXPECT_NE(text.substr(0, 2), "21") << text;
        EXPECT_NE(text.substr(0, 2), "46") << text;
        if (text.substr(0, 7) == "34" + fiveDigits(tank)) {
            EXPECT_NE(text.substr(18, 2), "-1") << text;
        }
    }
    EXPECT_TRUE(logged().empty()) << logged().front();
    gbytGameType = GameType::OnePlayer;
}

} // namespace
