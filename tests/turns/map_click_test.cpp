// The map click handler: the turn and busy guards, one-square steps, the
// kill pick, the purchase click, destination and patrol picks, waking a unit.

#include "turns/map_click.h"

#include "combat/attack_resolve.h"
#include "combat/attack_test.h"
#include "combat/mines.h"
#include "display/frm_message_state.h"
#include "display/patrol_lines.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/containers.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "network/messages.h"
#include "network/two_machines.h"
#include "platform/program_folder.h"
#include "setup/city_names.h"
#include "setup/hit_numbers.h"
#include "storage/file_starts.h"
#include "support/autoplay.h"
#include "turn_driver_fixture.h"
#include "turns/cleanup_sweep.h"
#include "turns/day_change.h"
#include "turns/human_turn.h"
#include "turns/order_dispatcher.h"
#include "turns/step_state.h"

#include <QDialog>
#include <QFileDialog>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class MapClick : public TurnTest {
protected:
    MapClick()
    {
        StartingAnyGameGetHitNumbersP();
        gbolIsLayingMine = false;
    }
    ~MapClick() override
    {
        gbytGameType = GameType::OnePlayer;
        unloadMessageWindow();
    }

    static int32_t unitWithMoves(World& w, uint8_t type, uint8_t owner, int16_t row, int16_t column, int16_t speed)
    {
        const int32_t p = w.unit(type, owner, row, column);
        piece(p).Spd = speed;
        return p;
    }
    // The current unit as the walk leaves it when it presents the unit.
    static void present(int32_t p)
    {
        gCPI = p;
        glngTurnWalkIndex = p;
    }
    // A press on the bare map at the centre of the square.
    static void pressSquare(int16_t button, int16_t shift, int16_t row, int16_t column)
    {
        const float tile = gbytTileSize;
        frmMap_picScrollMap_MouseDown(button, shift, (column - 1) * tile + tile / 2, (row - 1) * tile + tile / 2);
    }
    static void leftClickOnSquare(int16_t row, int16_t column) { pressSquare(1, 0, row, column); }
    static void clickOnPiece(int32_t p, int16_t button = 1, int16_t shift = 0)
    {
        ImagePieceMouseDownP(GetICIF(p), button, shift, 0, 0);
    }
};

std::string fiveDigits(int32_t n) { return zeroPadded(n, 5); }

// The records as a saved game keeps them: the path cache is never written.
std::vector<PieceInfo> unitRecords()
{
    std::vector<PieceInfo> units(Gpiece.begin() + glngFirstCityIndex, Gpiece.begin() + glngTotNumOfPieces + 1);
    for (PieceInfo& p : units)
        p.PathStr.clear();
    return units;
}

TEST_F(MapClick, LeftClickOnTheOpponentsTurnDoesNothing)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    w.start();
    present(infantry);
    gbytWhosTurn = 2;
    leftClickOnSquare(10, 11);
    EXPECT_EQ(piece(infantry).Loc, squareAt(10, 10));
    EXPECT_EQ(glngClickedSquare, squareAt(10, 11));
}

TEST_F(MapClick, ClicksWhileBusyOrOnTheCurrentUnitAreDropped)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    w.start();
    present(infantry);
    clickOnPiece(infantry);
    gbolIsTurnWalkBusy = true;
    leftClickOnSquare(10, 11);
    gbolIsTurnWalkBusy = false;
    gbolIsMapClickBusy = true;
    leftClickOnSquare(10, 11);
    gbolIsMapClickBusy = false;
    EXPECT_EQ(piece(infantry).Loc, squareAt(10, 10));
    EXPECT_EQ(piece(infantry).Spd, 2);
}

TEST_F(MapClick, StepClickFarAwayMovesOneSquareTowardsIt)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    w.start();
    present(infantry);

    leftClickOnSquare(12, 12);

    EXPECT_EQ(piece(infantry).Loc, squareAt(11, 11));
    EXPECT_EQ(piece(infantry).Spd, 1);
    EXPECT_EQ(gCPI, infantry) << "moves left: it stays the current unit";
    EXPECT_FALSE(gbolIsTurnWalkBusy);
    EXPECT_FALSE(gbolIsMapClickBusy);
}

TEST_F(MapClick, StepClickWithTheLastMoveEndsTheUnitAndTheWalkGoesOn)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 1);
    const int32_t next = unitWithMoves(w, Typ::Infantry, Own::Green, 20, 20, 2);
    w.start();
    present(infantry);

    leftClickOnSquare(9, 10);

    EXPECT_EQ(piece(infantry).Loc, squareAt(9, 10));
    EXPECT_EQ(gCPI, next);
}

TEST_F(MapClick, RefusedStepClickSoundsTheError)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 2, 10, 2);
    w.start();
    present(infantry);
    leftClickOnSquare(1, 10);
    EXPECT_EQ(piece(infantry).Loc, squareAt(2, 10));
    EXPECT_GE(sounds.count(5), 1);
}

// Save Game, the file named in its dialog, then Load: the game's own reader
// takes the file whole, records as they were saved.
void saveThenLoad(ScriptedPrompts& prompts)
{
    const std::filesystem::path file = programFolder() / "SavedGames" / "riders.tvg";
    // The worlds built here leave their cities unnamed; a saved game names each.
    gstrCityNames.assign(1, "");
    for (int k = 1; k <= gbytTotNumOfCities; ++k)
        gstrCityNames.push_back("City " + std::to_string(k));
    prompts.expectModal("cdbMap", [file](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file.string()));
        return int(QDialog::Accepted);
    });
    SaveGameP();
    const std::vector<PieceInfo> saved = unitRecords();
    EXPECT_NO_THROW(ReadSavedGameFileP(file));
    EXPECT_TRUE(unitRecords() == saved) << "the game read back is not the one saved";
}

// However the current rider meets its container, cargo lists and the riders'
// marks agree: a click on the container under the rider moves and lists
// nothing, and a Transport Chopper flying off a carrier over its own side's
// pieces is no longer carried. Every save reads back.
TEST_F(MapClick, RidersStayListedOnceByTheirContainerAndTheSavedGameReadsBack)
{
    const struct {
        const char* name;
        std::function<void()> play;
    } rows[] = {
        {"a left click on the Transport under the Infantry the walk presents",
         [this] {
             World w = twoCapitalsWorld();
             const int32_t transport = w.unit(Typ::Transport, Own::Green, 29, 10);
             const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 29, 10, 2);
             piece(transport).Cry = "A" + fiveDigits(infantry);
             piece(transport).Ord = Ord::Sentry;
             piece(infantry).Cry = "B";
             w.start();
             glngTurnWalkIndex = firstUnitIndex() - 1;
             HumanTurnP();
             ASSERT_EQ(gCPI, infantry);

             clickOnPiece(transport);

             EXPECT_EQ(piece(transport).Cry, "A" + fiveDigits(infantry));
             EXPECT_EQ(piece(infantry).Loc, squareAt(29, 10));
             EXPECT_EQ(piece(infantry).Spd, 2) << "nothing moved, nothing spent";
         }},
        {"X on a Transport Chopper aboard a carrier in a city, its way out over its own Infantry",
         [this] {
             World w(30, 30);
             w.land(2, 2, 28, 20);
             w.city(Own::Green, 3, 3);
             w.city(Own::Red, 25, 10);
             w.city(Own::Green, 10, 20);
             const int32_t carrier = w.unit(Typ::AircraftCarrier, Own::Green, 10, 20);
             const int32_t chopper = unitWithMoves(w, Typ::TransportChopper, Own::Green, 10, 20, 6);
             w.unit(Typ::Infantry, Own::Green, 9, 21);
             piece(carrier).Cry = "A" + fiveDigits(chopper);
             piece(carrier).Ord = Ord::Sentry;
             piece(chopper).Cry = "B";
             for (int16_t r = 1; r <= 30; ++r)
                 for (int16_t c = 25; c <= 30; ++c)
                     piece(w.square(r, c)).Mis = View::Unexplored;
             w.start();
             glngTurnWalkIndex = firstUnitIndex() - 1;
             HumanTurnP();
             ASSERT_EQ(gCPI, chopper);

             answerEndTurnPrompt(prompts, "cmdBuyUnits"); // once its moves are spent
             GlobalMenusP(88, 0);                         // X

             EXPECT_NE(piece(chopper).Loc, squareAt(10, 20)) << "it set out to explore";
             EXPECT_EQ(piece(carrier).Cry, "A");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        resetTurnState();
        resetComputerMemory();
        row.play();
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        saveThenLoad(prompts);
    }
}

// Two shores with a strait of one column between: Green's capital at
// (10, 10) on the west shore, a Green City across at (10, 12).
World strait()
{
    World w(30, 30);
    w.land(2, 2, 28, 10);
    w.land(2, 12, 28, 28);
    w.city(Own::Green, 10, 10);
    w.city(Own::Red, 25, 25);
    w.city(Own::Green, 10, 12);
    return w;
}

// A container beside the current unit lets it in, but the step is not
// taken: refused for want of moves, or given up by a walk on orders that
// finds no way by land. The unit stays where it stood, listed by no
// container and marked carried by none, and the game saved then reads back.
TEST_F(MapClick, AStepNotTakenLeavesItsUnitInNoContainer)
{
    const struct {
        const char* name;
        std::function<World()> world;
        uint8_t container;
        uint8_t unit;
        int16_t moves;
        std::function<void(int32_t container)> act;
    } rows[] = {
        {"a left click on a Transport Chopper over a Mountain, the Infantry with one move left",
         [] {
             World w = twoCapitalsWorld();
             piece(w.square(10, 11)).Typ = Typ::Mountain;
             return w;
         },
         Typ::TransportChopper, Typ::Infantry, 1, [](int32_t container) { clickOnPiece(container); }},
        {"X on an Infantry in its city, a Transport on the strait beside it, the dark squares across",
         [] {
             World w = strait();
             for (int16_t c = 14; c <= 16; ++c)
                 piece(w.square(10, c)).Mis = View::Unexplored;
             return w;
         },
         Typ::Transport, Typ::Infantry, 1, [](int32_t) { GlobalMenusP(88, 0); /* X */ }},
        {"D on a Lite Tank in its city, its destination across the strait past its Transport", strait,
         Typ::Transport, Typ::LiteTank, 2,
         [](int32_t) {
             GlobalMenusP(68, 0); // D
             leftClickOnSquare(10, 14);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        resetTurnState();
        resetComputerMemory();
        World w = row.world();
        const int32_t container = w.unit(row.container, Own::Green, 10, 11);
        const int32_t unit = unitWithMoves(w, row.unit, Own::Green, 10, 10, row.moves);
        piece(container).Ord = Ord::Sentry;
        w.start();
        glngTurnWalkIndex = firstUnitIndex() - 1;
        HumanTurnP();
        ASSERT_EQ(gCPI, unit);

        row.act(container);

        EXPECT_EQ(piece(unit).Loc, squareAt(10, 10));
        EXPECT_EQ(piece(unit).Cry, "A");
        EXPECT_EQ(piece(container).Cry, "A");
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        saveThenLoad(prompts);
    }
}

// A Transport Chopper told to end its move under an Infantry of its side
// stays there when the Infantry walks on; the end-of-turn sweep then gives
// the bare square to its first piece, the Spy it carries. The Spy stepping
// off, by a click or on a walk to a destination, is carried by nothing and
// listed by no container, and the game saved then reads back.
TEST_F(MapClick, ARiderOnTopOfItsSquareLeavesItsContainerWhenItStepsOff)
{
    const struct {
        const char* name;
        std::function<void()> stepOff;
    } rows[] = {
        {"a left click", [] { leftClickOnSquare(10, 10); }},
        {"D and a destination two squares away",
         [] {
             GlobalMenusP(68, 0); // D
             leftClickOnSquare(10, 9);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        resetTurnState();
        resetComputerMemory();
        World w = twoCapitalsWorld();
        const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 11, 1);
        const int32_t spy = unitWithMoves(w, Typ::Spy, Own::Green, 10, 11, 2);
        const int32_t chopper = unitWithMoves(w, Typ::TransportChopper, Own::Green, 10, 11, 0);
        // The walk after the Spy's presents this one instead of ending the turn.
        unitWithMoves(w, Typ::Infantry, Own::Green, 20, 20, 1);
        piece(spy).Cry = "B";
        piece(chopper).Cry += cargoEntry(spy);
        w.start();
        present(infantry);
        leftClickOnSquare(10, 12);
        // The Infantry leaves its square to the Chopper; the end-of-turn sweep
        // gives a square it finds bare to the unit of lowest index there,
        // even a rider.
        PieceInfo& square = piece(squareAt(10, 11));
        ASSERT_EQ(square.OcI, chopper);
        square.OcI = NoOccupant;
        EndTurnCleanUpPiecesP();
        ASSERT_EQ(square.OcI, spy);

        present(spy);
        row.stepOff();

        EXPECT_NE(piece(spy).Loc, squareAt(10, 11));
        EXPECT_EQ(piece(spy).Cry, "A");
        EXPECT_EQ(piece(chopper).Cry, "A");
        EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{});
        saveThenLoad(prompts);
    }
}

TEST_F(MapClick, KillPick)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 10, 10);
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 12, 12, 2);
    w.start();
    present(infantry);

    const struct {
        const char* name;
        std::function<void()> click;
        const char* refusal; // nullptr: removed
    } rows[] = {
        {"the bare map belongs to nobody", [] { leftClickOnSquare(15, 15); },
         "You do not own this unit. The\r\nprocess was canceled.\r\n"},
        {"an own city", [city] { clickOnPiece(city); },
         "You can't remove your own city. The\r\nprocess was canceled.\r\n"},
        {"an own unit, even the current one, with the right button", [infantry] { clickOnPiece(infantry, 2); },
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        gbolIsKillUnitPick = true;
        if (row.refusal)
            prompts.expectMessage("REMOVE UNIT ERROR!", Mb::Ok, row.refusal);
        row.click();
        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_FALSE(gbolIsKillUnitPick);
        EXPECT_FALSE(gbolIsTurnWalkBusy);
    }
    EXPECT_FALSE(piece(infantry).Alv);
    EXPECT_EQ(piece(squareAt(12, 12)).OcT, OcT::Empty);
    EXPECT_TRUE(piece(city).Alv);
}

TEST_F(MapClick, KillPickRemovesTheUnitOnTheOtherMachineToo)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 12, 12, 2);
    const int32_t tank = unitWithMoves(w, Typ::LiteTank, Own::Green, 14, 14, 4);
    w.start();
    gbytGameType = GameType::Network;
    Machine slave;
    slave.master = false;
    slave.playerNumber = 2;
    Link link(slave);
    present(infantry);
    glngTargetPiece = squareAt(12, 13);
    gbolIsKillUnitPick = true;

    clickOnPiece(tank);

    ASSERT_FALSE(link.texts.empty());
    EXPECT_EQ(link.texts.front(),
              "43" + fiveDigits(infantry) + fiveDigits(squareAt(12, 13)) + fiveDigits(tank) + kMessageEnd);
    EXPECT_FALSE(piece(tank).Alv);
    EXPECT_FALSE(link.other().pieces.at(tank).Alv);
    EXPECT_EQ(link.other().pieces.at(squareAt(14, 14)).OcT, OcT::Empty);
    EXPECT_FALSE(link.other().remoteAction) << "the receiver clears the flag it set";
}

TEST_F(MapClick, PurchaseClick)
{
    World w = twoCapitalsWorld();
    const int32_t neutral = w.city(Own::Neutral, 10, 10);
    const int32_t guard = w.unit(Typ::Infantry, Own::Green, 3, 3); // in Green's capital
    w.start();
    present(guard);
    glngPlayer1BankAccount = 5000;
    selectBuyType(Typ::Infantry);

    gbolBuyArmed = true;
    prompts.expectMessage("BUYING VIOLATION!", Mb::Ok,
                          "Either you didn't click on a city you\r\nown or its not a city period.\r\n\r\n"
                          "The buying process was canceled.");
    clickOnPiece(neutral, 2); // a right click too is the purchase's click
    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_FALSE(gbolBuyArmed);

    gbolBuyArmed = true;
    const int32_t before = glngTotNumOfPieces;
    clickOnPiece(guard); // own unit standing in own city, the current unit at that
    EXPECT_FALSE(gbolBuyArmed);
    EXPECT_FALSE(gbolIsTurnWalkBusy);
    const int32_t bought = glngLastUsedIndex;
    EXPECT_GT(glngTotNumOfPieces, before);
    EXPECT_EQ(piece(bought).Typ, Typ::Infantry);
    EXPECT_EQ(piece(bought).Loc, squareAt(3, 3));
    EXPECT_EQ(glngPlayer1BankAccount, 5000 - buyRow(Typ::Infantry).price);
}

TEST_F(MapClick, DestinationOnAnUnexploredSquareIsRefusedAndThePickCleared)
{
    World w = twoCapitalsWorld();
    const int32_t tank = unitWithMoves(w, Typ::LiteTank, Own::Green, 10, 10, 4);
    piece(squareAt(10, 16)).Mis = View::Unexplored;
    w.start();
    present(tank);
    piece(tank).Ord = Ord::Destination;
    gbolIsDestinationPick = true;
    prompts.expectMessage("UNEXPLORED TERRITORY!");

    leftClickOnSquare(10, 16);

    EXPECT_TRUE(prompts.allAnswered());
    EXPECT_FALSE(gbolIsDestinationPick);
    EXPECT_EQ(piece(tank).Loc, squareAt(10, 10));
}

TEST_F(MapClick, DestinationPickSendsTheUnitOnItsWay)
{
    World w = twoCapitalsWorld();
    const int32_t tank = unitWithMoves(w, Typ::LiteTank, Own::Green, 10, 10, 4);
    const int32_t next = unitWithMoves(w, Typ::Infantry, Own::Green, 20, 20, 2);
    w.start();
    present(tank);
    piece(tank).Ord = Ord::Destination;
    gbolIsDestinationPick = true;

    // A plain right click meanwhile only informs; the pick stays.
    pressSquare(2, 0, 10, 16);
    EXPECT_TRUE(gbolIsDestinationPick);
    EXPECT_EQ(gstrMessageCaption, "  Info About A Clear Space. Row/Col = 10/16");

    leftClickOnSquare(10, 16);

    EXPECT_EQ(piece(tank).Des, squareAt(10, 16));
    EXPECT_EQ(piece(tank).Loc, squareAt(10, 14)) << "four moves on its way";
    EXPECT_EQ(piece(tank).Ord, Ord::Destination);
    EXPECT_EQ(gCPI, next) << "the walk went on";
    EXPECT_FALSE(gbolIsDestinationPick);
    const PatrolLine& line = gPatrolLines[1];
    EXPECT_EQ(line.x1, 9 * 32 + 16);
    EXPECT_EQ(line.x2, 15 * 32 + 16);
    EXPECT_EQ(line.color, 0xFFFFFFu);
    EXPECT_FALSE(line.visible) << "shown for half a second";
}

class PatrolPick : public MapClick {
protected:
    int32_t fighter = 0, next = 0;
    World w = twoCapitalsWorld();

    PatrolPick()
    {
        fighter = unitWithMoves(w, Typ::Fighter, Own::Green, 10, 10, 9);
        next = unitWithMoves(w, Typ::Infantry, Own::Green, 20, 20, 2);
        w.start();
        present(fighter);
        piece(fighter).Ord = Ord::Destination;
        piece(fighter).Mis = Mis::Patrol;
        piece(fighter).PatStr = "1";
        gbolIsDestinationPick = true;
    }
};

TEST_F(PatrolPick, ThirdPointClosesThePatrolBackToTheUnit)
{
    leftClickOnSquare(10, 13);
    EXPECT_TRUE(gbolIsDestinationPick);
    EXPECT_TRUE(gPatrolLines[1].visible);
    leftClickOnSquare(13, 13);
    EXPECT_TRUE(gbolIsDestinationPick);
    leftClickOnSquare(13, 10);

    const std::string points = fiveDigits(squareAt(10, 13)) + fiveDigits(squareAt(13, 13)) +
                               fiveDigits(squareAt(13, 10)) + fiveDigits(squareAt(10, 10));
    EXPECT_EQ(piece(fighter).PatStr.substr(1), points) << "closed at the unit's own square";
    EXPECT_FALSE(gbolIsDestinationPick);
    const PatrolLine& back = gPatrolLines[4];
    EXPECT_EQ(back.x1, gPatrolLines[3].x2);
    EXPECT_EQ(back.y1, gPatrolLines[3].y2);
    EXPECT_EQ(back.x2, 9 * 32 + 16);
    EXPECT_EQ(back.y2, 9 * 32 + 16);
    EXPECT_FALSE(back.visible);
    EXPECT_GE(sounds.count(8), 4);
    EXPECT_NE(piece(fighter).Loc, squareAt(10, 10)) << "the walk set it patrolling";
}

TEST_F(PatrolPick, RightClickClosesItEarly)
{
    leftClickOnSquare(10, 13);
    pressSquare(2, 0, 15, 15);
    EXPECT_EQ(piece(fighter).PatStr.substr(1), fiveDigits(squareAt(10, 13)) + fiveDigits(squareAt(10, 10)));
    EXPECT_FALSE(gbolIsDestinationPick);
    EXPECT_TRUE(prompts.allAnswered()) << "no information window";
}

TEST_F(PatrolPick, UnexploredPointEndsThePick)
{
    piece(squareAt(10, 13)).Mis = View::Unexplored;
    prompts.expectMessage("UNEXPLORED TERRITORY!");
    leftClickOnSquare(10, 13);
    EXPECT_FALSE(gbolIsDestinationPick);
    // Its orders are cleared, so the walk presents it again.
    EXPECT_EQ(piece(fighter).PatStr, "0");
    EXPECT_EQ(piece(fighter).Ord, Ord::None);
    EXPECT_EQ(piece(fighter).Mis, Mis::None);
}

TEST_F(MapClick, ShiftRightClickWakesAUnit)
{
    World w = twoCapitalsWorld();
    const int32_t current = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    const int32_t sentry = unitWithMoves(w, Typ::LiteTank, Own::Green, 12, 12, 4);
    piece(sentry).Ord = Ord::Sentry;
    w.start();
    present(current);

    clickOnPiece(sentry, 2, 1);

    EXPECT_EQ(piece(sentry).Ord, Ord::None);
    EXPECT_EQ(gCPI, sentry);
}

// A bombed city keeps its orders through an attack and a Shift + right
// click: neither is for a city, and its set-aside income comes back on time.
TEST_F(MapClick, ABombedCityAttackedAndShiftClickedEarnsAgainOnItsTenthDayChange)
{
    World w = twoCapitalsWorld();
    const int32_t city = w.city(Own::Green, 6, 6);
    const int32_t current = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    const int32_t raider = unitWithMoves(w, Typ::Infantry, Own::Red, 6, 7, 2);
    w.start();
    PieceInfo& c = piece(city);
    c.Ord = Ord::Bombed;
    c.Pat = 150;
    c.Val = 0;
    c.Age = 0;
    c.Str = 10;
    piece(raider).Str = 1;

    gbytWhosTurn = 2;
    gCPI = raider;
    glngTargetPiece = city;
    GatherPieceDataP(raider);
    CheckAttackP();
    gintHitNumber = 99;
    AttackResolveP(false, false, 1);
    EXPECT_EQ(piece(city).Ord, Ord::Bombed);

    gbytWhosTurn = 1;
    present(current);
    clickOnPiece(city, 2, 1);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(piece(city).Ord, Ord::Bombed);
    EXPECT_EQ(gCPI, current);

    for (int day = 1; day <= 10; ++day)
        BeginNextDayP();
    EXPECT_EQ(piece(city).Val, 150);
    EXPECT_EQ(piece(city).Ord, Ord::None);
}

TEST_F(MapClick, MineLayingTakesTheClick)
{
    World w = twoCapitalsWorld();
    const int32_t infantry = unitWithMoves(w, Typ::Infantry, Own::Green, 10, 10, 2);
    w.start();
    present(infantry);
    gbolIsLayingMine = true;
    prompts.expectMessage("CAN'T DEPLOY MINE");
    leftClickOnSquare(10, 11);
    EXPECT_FALSE(gbolIsLayingMine);
    EXPECT_EQ(piece(infantry).Loc, squareAt(10, 10)) << "no step";
}

} // namespace
