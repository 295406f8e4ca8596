/*
 * Tests the order dispatcher by building a small map with World, starting it, making one piece
 * current through gCPI and the walk index, then pressing key codes through GlobalMenusP and
 * checking the piece records, sounds, info bar text, network messages and prompts that follow. The
 * refusal test, and the map-square test further down, pin what must not happen: any key while it
 * is not this machine's turn or something is busy, and any order on a current piece that is only a
 * map square. The others trace single orders: Sentry, Wait, Patrol strings and carrier offsets,
 * Home's choice of destination, arrow-key clicks, Kill Unit and clearing orders.
 */
#include "turns/order_dispatcher.h"

#include "combat/mines.h"
#include "display/patrol_lines.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "network/turn_messages.h"
#include "turn_driver_fixture.h"
#include "turns/human_turn.h"
#include "turns/orders_handlers.h"
#include "turns/orders_patrol.h"

#include <functional>

namespace {

using OrderDispatcherTest = TurnTest;

// Every key of the dispatcher's table: the 14 letters, then the arrows and
// their keypad twins.
const uint8_t kOrderKeys[] = {69, 78, 67, 87, 75, 83, 68, 72, 80, 88, 65, 66, 77, 76,
                              38, 104, 40, 98, 39, 102, 37, 100, 33, 105, 36, 103, 34, 99, 35, 97};

// One condition under which every key must be ignored: name labels the trace and arrange sets the
// global flags that bring it about.
struct Refusal {
    const char* name;
    std::function<void()> arrange;
};

// While any of these holds, no key does anything: no record changes, no
// sound, no box, no line on the info bar, no click.
TEST_F(OrderDispatcherTest, EveryOrderIsHeldOffOutsideTheTurnAndWhileSomethingIsBusy)
{
    // Each arrange runs after resetTurnState and the unit setup, so its flags are the last ones
    // set before the keys. The master case keeps gbolIsMaster as the reset left it and only moves
    // the turn to player 2.
    const Refusal refusals[] = {
        {"the computer's turn", [] { gbytWhosTurn = 2; }},
        {"between days", [] { gbytWhosTurn = 3; }},
        {"the slave at player 1's turn",
         [] {
             gbytGameType = GameType::Network;
             gbolIsMaster = false;
         }},
        {"the master at player 2's turn",
         [] {
             gbytGameType = GameType::Network;
             gbytWhosTurn = 2;
         }},
        {"an order in progress", [] { gbolIsOrderInProgress = true; }},
        {"the walk busy", [] { gbolIsTurnWalkBusy = true; }},
        {"a purchase armed", [] { gbolBuyArmed = true; }},
        {"a kill pick armed", [] { gbolIsKillUnitPick = true; }},
        {"a destination pick armed", [] { gbolIsDestinationPick = true; }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // A fresh world each round keeps one refusal's state from leaking into the next.
        World w = twoCapitalsWorld();
        const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 4, 4);
        w.start();
        SentMessages sent;
        resetTurnState();
        // Nine moves of speed mean that a refusal, not a lack of movement, is what must hold the
        // keys off.
        piece(fighter).Spd = 9;
        gCPI = fighter;
        glngTurnWalkIndex = fighter;
        refusal.arrange();
        // The whole piece table is copied so that the == check afterwards catches a change to any
        // record, not only the Fighter's.
        const std::vector<PieceInfo> before = Gpiece;
        const size_t soundsBefore = sounds.numbers.size();
        // The arrow keys act by clicking a neighbouring square, so starting from 0 lets the check
        // below see such a click.
        glngClickedSquare = 0;

        // All thirty keys are pressed in a row; if any one acted, a check below would fail.
        for (uint8_t key : kOrderKeys)
            GlobalMenusP(key, 0);

        EXPECT_TRUE(Gpiece == before);
        EXPECT_EQ(sounds.numbers.size(), soundsBefore);
        EXPECT_TRUE(infoBarText.empty());
        EXPECT_TRUE(sent.texts.empty());
        EXPECT_EQ(gCPI, fighter);
        EXPECT_EQ(glngClickedSquare, 0);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

// In a network game the machine that is not master owns player 2's turn, so here Red's tank takes
// the S order and a message goes out.
TEST_F(OrderDispatcherTest, TheSlaveTakesOrdersAtPlayerTwosTurn)
{
    World w = twoCapitalsWorld();
    const int32_t red = w.unit(Typ::LiteTank, Own::Red, 20, 20);
    gbytGameType = GameType::Network;
    w.start();
    SentMessages sent;
    gbolIsMaster = false;
    gbytWhosTurn = 2;
    piece(red).Spd = 4;
    gCPI = red;
    // The prompt is answered with cmdBuyUnits, which the test further down shows keeps the turn.
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    GlobalMenusP(83, 0);

    EXPECT_EQ(piece(red).Ord, Ord::Sentry);
    ASSERT_FALSE(sent.texts.empty());
    EXPECT_EQ(sent.texts.front(), "24" "00903" "83" ";6~9;");
    // Puts the game type and master flag back to one-player master, so they do not carry into
    // later tests.
    gbolIsMaster = true;
    gbytGameType = GameType::OnePlayer;
}

// D arms the destination pick, and while it is armed E is held off: the turn stays with player 1,
// no prompt opens, and the info bar still shows the pick's hint.
TEST_F(OrderDispatcherTest, EndTurnWaitsWhileADestinationPickIsArmed)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    w.start();
    piece(tank).Spd = 4;
    gCPI = tank;

    GlobalMenusP(68, 0);
    ASSERT_TRUE(gbolIsDestinationPick);
    GlobalMenusP(69, 0);

    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(infoBarText, "Left mouse click on the destination square, you can also use the radar screen\r\n");
}

// gbolIsLayingMine is not one of the blocking flags: S still sets Sentry while it is true.
TEST_F(OrderDispatcherTest, LayingAMineHoldsNoOtherOrderOff)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    w.start();
    piece(tank).Spd = 4;
    gCPI = tank;
    gbolIsLayingMine = true;
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    GlobalMenusP(83, 1);

    EXPECT_EQ(piece(tank).Ord, Ord::Sentry);
    gbolIsLayingMine = false;
}

TEST_F(OrderDispatcherTest, TheEndTurnPromptAnsweredBuyUnitsKeepsTheTurn)
{
    World w = twoCapitalsWorld();
    w.start();
    answerEndTurnPrompt(prompts, "cmdBuyUnits");

    GlobalMenusP(69, 0);

    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_TRUE(gbolTurnReminderShown);
    EXPECT_EQ(infoBarText, "It's still your turn, when your done hit E on your keyboard\r\n");
}

// Before the walk has chosen a unit gCPI can name a map square, whose
// orders and mission bytes are the two players' views of it.
TEST_F(OrderDispatcherTest, OrdersLeaveAMapSquareAlone)
{
    // The squares 0, 1 and 450 stand as the current piece; none of the ten keys below may change
    // any record or open a prompt.
    World w = twoCapitalsWorld();
    w.start();
    for (int32_t square : {0, 1, 450}) {
        SCOPED_TRACE(square);
        gCPI = square;
        const std::vector<PieceInfo> before = Gpiece;
        for (uint8_t key : {78, 67, 87, 83, 88, 68, 80, 72, 38, 97})
            GlobalMenusP(key, 0);
        EXPECT_TRUE(Gpiece == before);
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(OrderDispatcherTest, SentryAndWaitSettleTheUnitAndWalkOn)
{
    World w = twoCapitalsWorld();
    const int32_t first = w.unit(Typ::Infantry, Own::Green, 4, 4);
    const int32_t second = w.unit(Typ::Infantry, Own::Green, 4, 5);
    w.start();
    piece(first).Spd = 2;
    piece(second).Spd = 2;
    // One below the first unit's index, so the walk in HumanTurnP takes up the first infantry.
    glngTurnWalkIndex = first - 1;
    HumanTurnP();
    ASSERT_EQ(gCPI, first);

    // W leaves the first unit to come back later. S then settles the second, and the walk returns
    // to the first, whose orders are still None.
    GlobalMenusP(87, 0); // W: the next unit comes up, the waiting one after it
    EXPECT_EQ(gCPI, second);
    GlobalMenusP(83, 0); // S
    EXPECT_EQ(piece(second).Ord, Ord::Sentry);
    EXPECT_EQ(gCPI, first);
    EXPECT_EQ(piece(first).Ord, Ord::None);
}

TEST_F(OrderDispatcherTest, PatrolStartsItsStringInTheFormOfWhereTheUnitStands)
{
    World w = twoCapitalsWorld();
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 1, 5);
    const int32_t aboard = w.unit(Typ::Fighter, Own::Green, 1, 5);
    const int32_t inCity = w.unit(Typ::Fighter, Own::Green, 3, 3);
    w.start();

    gCPI = aboard;
    // Aboard a carrier the patrol string starts with c1; in a city it is just 1. Each P plays
    // sound 8 once, hence the count of 2.
    GlobalMenusP(80, 0);
    EXPECT_EQ(piece(aboard).PatStr, "c1");
    EXPECT_EQ(piece(aboard).Ord, Ord::Destination);
    EXPECT_EQ(piece(aboard).Mis, Mis::Patrol);
    EXPECT_TRUE(gbolIsDestinationPick);
    EXPECT_EQ(infoBarText, "Left mouse click on patrol points (3 max), right mouse click to finish only if using "
                           "less than 3 points\r\n");

    // The armed pick from the first P would block the second P, so it is cleared by hand.
    gbolIsDestinationPick = false;
    gCPI = inCity;
    GlobalMenusP(80, 0);
    EXPECT_EQ(piece(inCity).PatStr, "1");
    EXPECT_EQ(sounds.count(8), 2);
    (void)carrier;
}

TEST_F(OrderDispatcherTest, CarrierPatrolPointsAreSignedOffsetsFromTheCarrier)
{
    World w(120, 120);
    const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 110, 110);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 110, 110);
    w.start();
    gCPI = fighter;
    piece(fighter).PatStr = "c1";
    // Patrol offsets are measured from this piece's square.
    glngPatrolHomePiece = carrier;

    // Each point adds a signed two-digit row offset, then a column offset, from (110, 110). For
    // (115, 98) that is +05 then -12, and for (11, 110) it is -99 then +00.
    PatrolRelativePointsP(fighter, w.square(115, 98));
    PatrolRelativePointsP(fighter, w.square(110, 110));
    PatrolRelativePointsP(fighter, w.square(11, 110)); // 99 rows up: the longest leg
    EXPECT_EQ(piece(fighter).PatStr, "c1+05-12+00+00-99+00");

    gbolIsDestinationPick = true;
    piece(fighter).Ord = Ord::Destination;
    piece(fighter).Mis = Mis::Patrol;
    showPatrolLine(1, 0, 0, 32, 32); // the legs clicked so far
    showPatrolLine(2, 32, 32, 64, 64);
    prompts.expectMessage("PATROL LEG TOO LONG!", Mb::Ok,
                          "This leg of the patrol is too long.\r\n\r\nThe patrol process was canceled.");
    // A row offset of -100 does not fit in two digits. The whole patrol is dropped: the string is
    // emptied, the orders are cleared, the pick ends, the lines are hidden and sound 5 plays once.
    PatrolRelativePointsP(fighter, w.square(10, 110)); // 100 rows up
    EXPECT_EQ(piece(fighter).PatStr, "");
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
    EXPECT_EQ(piece(fighter).Mis, Mis::None);
    EXPECT_FALSE(gbolIsDestinationPick);
    for (const PatrolLine& line : gPatrolLines)
        EXPECT_FALSE(line.visible) << "no leg of the canceled patrol stays on the map";
    EXPECT_EQ(sounds.count(5), 1);
}

// Every home lies on row 10, so its distance is its column minus 10. For example, the base at 13
// is 3 away and the city at 15 is 5 away, so the base wins in the first case.
TEST_F(OrderDispatcherTest, HomeTakesTheNearestCityUnlessAnAirHomeIsStrictlyNearer)
{
    struct Case {
        const char* name;
        uint8_t type;
        int16_t speed;
        int16_t cityColumn, baseColumn, carrierColumn; // all on row 10; 0 for none
        int16_t expectedColumn;                        // 0: the order does nothing
    };
    // The unit stands at (10, 10); Green's capital at (28, 28) is 18 away,
    // farther than every other home.
    const Case cases[] = {
        {"an Air Base 3 away beats a City 5 away", Typ::Fighter, 9, 15, 13, 0, 13},
        {"at equal distance the City wins", Typ::Fighter, 9, 13, 7, 0, 13},
        {"a Carrier as near as the Air Base loses to it", Typ::Fighter, 9, 15, 13, 7, 13},
        {"a strictly nearer Carrier wins", Typ::Fighter, 9, 15, 13, 8, 8},
        {"a missile looks for Cities only", Typ::TacticalMissile, 8, 15, 13, 0, 15},
        {"without a City the capital far off is home", Typ::Fighter, 9, 0, 0, 0, 28},
        {"no movement left: nothing happens", Typ::Fighter, 0, 15, 13, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w(30, 30);
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 28, 28);
        w.city(Own::Red, 25, 3);
        if (c.cityColumn)
            w.city(Own::Green, 10, c.cityColumn);
        const int32_t unit = w.unit(c.type, Own::Green, 10, 10);
        if (c.baseColumn)
            w.unit(Typ::AirBase, Own::Green, 10, c.baseColumn);
        if (c.carrierColumn)
            w.unit(Typ::AircraftCarrier, Own::Green, 10, c.carrierColumn);
        w.start();
        resetTurnState();
        // A speed of 0 makes Home do nothing: Ord stays None and Des stays 0.
        piece(unit).Spd = c.speed;
        piece(unit).Fue = 20;
        gCPI = unit;
        glngTurnWalkIndex = unit;
        // The walk would take the unit up at once and fly it home; with the
        // game over it stops at its first step and leaves the orders to see.
        gbolGameOver = true;

        GlobalMenusP(72, 0);

        if (c.expectedColumn == 0) {
            EXPECT_EQ(piece(unit).Ord, Ord::None);
            EXPECT_EQ(piece(unit).Des, 0);
        } else {
            EXPECT_EQ(piece(unit).Ord, Ord::Destination);
            // Only the capital is off row 10; its square is (28, 28).
            const int16_t row = c.expectedColumn == 28 ? 28 : 10;
            EXPECT_EQ(piece(unit).Des, w.square(row, c.expectedColumn));
            EXPECT_EQ(sounds.count(8), 1);
            // The walk index is left one below the unit, so the walk takes it up next.
            EXPECT_EQ(glngTurnWalkIndex, unit - 1);
        }
        // Cleared so that each case's count of sound 8 covers that case alone.
        sounds.numbers.clear();
    }
}

TEST_F(OrderDispatcherTest, ArrowsAndTheKeypadClickTheCentreOfTheNeighbouringSquare)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    w.start();
    gCPI = tank;
    // The image's top-left pixel is (288, 288); a square is 32 pixels.
    struct Case {
        uint8_t key, keypad;
        float x, y;
    };
    const Case cases[] = {
        {38, 104, 304, 272}, {40, 98, 304, 336},  {39, 102, 336, 304}, {37, 100, 272, 304},
        {33, 105, 336, 272}, {36, 103, 272, 272}, {34, 99, 336, 336},  {35, 97, 272, 336},
    };
    for (const Case& c : cases)
        for (uint8_t key : {c.key, c.keypad}) {
            SCOPED_TRACE(int(key));
            const auto at = stepClickPixel(key);
            ASSERT_TRUE(at.has_value());
            EXPECT_EQ(at->x, c.x);
            EXPECT_EQ(at->y, c.y);
        }
    // E is not a step key, so stepClickPixel returns no pixel.
    EXPECT_FALSE(stepClickPixel(69).has_value());
    // A current index of 1 names a map square, not a unit, so no step is clicked.
    gCPI = 1;
    EXPECT_FALSE(stepClickPixel(38).has_value());
}

TEST_F(OrderDispatcherTest, KillUnitAsksFirstAndArmsThePickOnYes)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    w.start();
    gCPI = tank;
    const std::string question = "If you are sure you want to remove one\r\nof your units, click the YES button "
                                 "and\r\nthen select a piece you own.";
    // No leaves the pick unarmed and plays nothing; only Yes arms it, so sound 8 is counted once.
    prompts.expectMessage("REMOVE UNIT", Mb::No, question);
    GlobalMenusP(75, 0);
    EXPECT_FALSE(gbolIsKillUnitPick);

    prompts.expectMessage("REMOVE UNIT", Mb::Yes, question);
    GlobalMenusP(75, 0);
    EXPECT_TRUE(gbolIsKillUnitPick);
    EXPECT_EQ(sounds.count(8), 1);
}

TEST_F(OrderDispatcherTest, ClearingOrdersKeepsTheDestination)
{
    World w = twoCapitalsWorld();
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 4, 4);
    w.start();
    PieceInfo& t = piece(tank);
    t.Ord = Ord::Destination;
    t.Mis = Mis::Patrol;
    t.Pat = 3;
    t.PatStr = "10000500010";
    t.Des = 77;
    ClearOrdersP(tank);
    EXPECT_EQ(t.Ord, Ord::None);
    EXPECT_EQ(t.Mis, Mis::None);
    EXPECT_EQ(t.Pat, 0);
    // Clearing orders leaves the patrol string as "0", not empty as a cancelled patrol does, and
    // Des stays untouched.
    EXPECT_EQ(t.PatStr, "0");
    EXPECT_EQ(t.Des, 77);
}

} // namespace
