// The turns' messages between two machines: each order sent is replayed on
// the other machine, and a damaged or hostile one changes nothing there.

#include "same_records.h"

#include "combat/bombing_state.h"
#include "display/sprite_images.h"
#include "model/geometry.h"
#include "network/messages.h"
#include "network/turn_messages.h"
#include "model/containers.h"
#include "support/autoplay.h"
#include "setup/hit_numbers.h"
#include "storage/game_register_state.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/step_check.h"
#include "turns/step_state.h"
#include "turns/turn_driver.h"
#include "turns/turn_driver_display.h"
#include "turns/turn_state.h"
#include "turns/unit_step.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TurnMessages : public ::testing::Test {
protected:
    TurnMessages()
    {
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 25);
        tank = w.unit(Typ::LiteTank, Own::Green, 5, 5);
        spare = w.unit(Typ::Infantry, Own::Green, 5, 6);
        gbytGameType = GameType::Network;
        w.start();
        gbytWhosTurn = 1;
        gintTurnWalkPass = 0;
        gbolIsUnitActivated = false;
        gbolIsTurnWalkBusy = gbolIsDestinationPick = gbolIsKillUnitPick = gbolIsOrderInProgress = false;
        piece(tank).Spd = 4;
        piece(spare).Spd = 2;
        gCPI = tank;
        glngTurnWalkIndex = tank;
    }
    ~TurnMessages() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbolIsRemoteAction = false;
    }

    static Machine slave()
    {
        Machine m;
        m.master = false;
        m.playerNumber = 2;
        return m;
    }

    World w{30, 30};
    int32_t tank = 0;
    int32_t spare = 0;
};

TEST_F(TurnMessages, SentryIsSentAndAppliedOnTheOtherMachineWithoutAnEcho)
{
    Link link(slave());
    ScriptedPrompts noBoxes;

    GlobalMenusP(83, 0);

    ASSERT_FALSE(link.texts.empty());
    EXPECT_EQ(link.texts.front(), "24" "00903" "83" ";6~9;");
    EXPECT_EQ(std::count(link.texts.begin(), link.texts.end(), "24" "00903" "83" ";6~9;"), 1);
    EXPECT_EQ(piece(tank).Ord, Ord::Sentry);
    const Machine& there = link.other();
    EXPECT_EQ(there.pieces.at(tank).Ord, Ord::Sentry);
    EXPECT_FALSE(there.remoteAction);
    // The walk goes on here to the Infantry and shows the other machine
    // where it stands.
    EXPECT_EQ(gCPI, spare);
    EXPECT_EQ(there.currentPiece, spare);
    EXPECT_EQ(glngTurnWalkIndex, spare);
}

TEST_F(TurnMessages, WaitIsSentEvenWhileARemoteActionIsReplayed)
{
    SentMessages sent;
    ScriptedPrompts noBoxes;
    gbolIsRemoteAction = true;

    GlobalMenusP(87, 0);

    ASSERT_FALSE(sent.texts.empty());
    EXPECT_EQ(sent.texts.front(), "40" "00903" ";6~9;");
    // The walk goes on with the Infantry; the tank comes up again after it.
    EXPECT_TRUE(gbolIsUnitActivated);
    EXPECT_EQ(gCPI, spare);
}

TEST_F(TurnMessages, TheWaitingUnitHidesOnTheOtherMachineUnlessItIsOnTop)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t rider = w.unit(Typ::Infantry, Own::Green, 5, 5); // under the tank
    gbytGameType = GameType::Network;
    Machine there = slave();
    there.swapWithGlobals();
    spriteImage(GetICIF(rider)).visible = true;
    DataInP("40" "00905");
    DataInP("40" "00903");
    EXPECT_FALSE(spriteImage(GetICIF(rider)).visible);
    EXPECT_TRUE(spriteImage(GetICIF(tank)).visible);
    EXPECT_EQ(gCPI, tank);
    there.swapWithGlobals();
}

TEST_F(TurnMessages, AnActivatedUnitsOrdersAreClearedOnTheOtherMachine)
{
    PieceInfo& t = piece(spare);
    t.Ord = Ord::Destination;
    t.Mis = Mis::Patrol;
    t.PatStr = "10000500010";
    t.Pat = 2;
    Link link(slave());
    ScriptedPrompts noBoxes;

    ActivateUnitP(spare);

    EXPECT_EQ(link.texts.front(), "28" "00904" ";6~9;");
    const PieceInfo& there = link.other().pieces.at(spare);
    EXPECT_EQ(there.Ord, Ord::None);
    EXPECT_EQ(there.Mis, Mis::None);
    EXPECT_EQ(there.PatStr, "0");
    EXPECT_EQ(there.Pat, 0);
}

TEST_F(TurnMessages, ASentryOrderHeldOffHereLeavesNoRemoteActionBehind)
{
    gbolIsMaster = false;
    gbolIsTurnWalkBusy = true;
    DataInP("24" "00903" "83");
    EXPECT_EQ(piece(tank).Ord, Ord::None);
    EXPECT_FALSE(gbolIsRemoteAction);
    gbolIsTurnWalkBusy = false;
}

TEST_F(TurnMessages, TheCurrentUnitFollowsTheWalk)
{
    // The slave follows Green's walk.
    gbolIsMaster = false;
    gbolIsBombingRun = true;
    DataInP("25" "00904" "00904");
    EXPECT_EQ(gCPI, spare);
    EXPECT_EQ(glngTurnWalkIndex, spare);
    EXPECT_FALSE(gbolIsBombingRun);
}

// The slave waits at player 1's turn; the master's end of turn starts its own.
TEST_F(TurnMessages, TheMastersEndOfTurnStartsTheSlavesTurn)
{
    class Recorder final : public TurnDisplay {
    public:
        Recorder() { setTurnDisplay(this); }
        ~Recorder() override { setTurnDisplay(nullptr); }
        void setWhosUp(const std::string& caption, uint8_t) override { whosUp = caption; }
        void setBuyEnabled(bool on) override { buy = on; }
        std::string whosUp;
        bool buy = false;
    } display;
    SentMessages sent;
    ScriptedPrompts prompts;
    prompts.expectModal("frmEndTurn", [](QDialog& form) {
        form.findChild<QPushButton*>("cmdBuyUnits")->click();
        return 0;
    });
    gbolIsMaster = false;
    gintTurnWalkPass = 1;
    glngTurnWalkIndex = 950;
    gbolIsDestinationPick = true;
    const int16_t strength = piece(tank).Str;

    DataInP("22");

    EXPECT_EQ(gbytWhosTurn, 2);
    EXPECT_FALSE(gbolIsRemoteAction);
    EXPECT_FALSE(gbolIsDestinationPick);
    EXPECT_EQ(gintTurnWalkPass, 1) << "the slave's walk ran twice past its end";
    EXPECT_TRUE(display.buy);
    EXPECT_TRUE(sent.texts.empty() || sent.codes().front() != "22") << "nothing echoed";
    EXPECT_EQ(piece(tank).Str, strength);
}

// The slave gave up before its first turn and its game is over; an earlier
// build's master still ends its turn. No turn passes here, and no register
// row opens for a game that is over.
TEST_F(TurnMessages, AnEndOfTurnAfterTheWarPassesNoTurn)
{
    const NewLogLines logged;
    SentMessages sent;
    ScriptedPrompts noBoxes;
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbolGameOver = gbolEndGameDone = true;
    glngGameId = 0;

    DataInP("22");

    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(glngGameId, 0);
    EXPECT_FALSE(gbolIsRemoteAction);
    EXPECT_TRUE(sent.texts.empty());
    EXPECT_EQ(logged(), std::vector<std::string>{});
    gbytMyPlayerNumber = 1;
    gbolGameOver = gbolEndGameDone = false;
}

// The reminder that it is still this side's turn is for the side to move:
// once the slave has ended its turn, the master's turn shows it no more.
TEST_F(TurnMessages, TheStillYourTurnReminderGoesWhenTheSlaveEndsItsTurn)
{
    const std::string reminder = "It's still your turn, when your done hit E on your keyboard";
    SentMessages sent;
    ScriptedPrompts prompts;
    prompts.expectModal("frmEndTurn", [](QDialog& form) {
        form.findChild<QPushButton*>("cmdBuyUnits")->click();
        return 0;
    });
    prompts.expectModal("frmEndTurn", [](QDialog& form) {
        form.findChild<QPushButton*>("cmdEndTurn")->click();
        return 0;
    });
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gbytWhosTurn = 2;
    gintTurnWalkPass = 0;
    glngTurnWalkIndex = firstUnitIndex() - 1;
    infoBarText = "Earlier news\r\n";

    HumanTurnP();
    ASSERT_EQ(infoBarText, reminder + "\r\nEarlier news\r\n");
    GlobalMenusP(69, 0);

    EXPECT_EQ(gbytWhosTurn, 1);
    EXPECT_EQ(std::count(sent.texts.begin(), sent.texts.end(), "22;6~9;"), 1);
    EXPECT_EQ(infoBarText.find(reminder), std::string::npos) << infoBarText;
    EXPECT_NE(infoBarText.find("Earlier news"), std::string::npos) << infoBarText;
    EXPECT_TRUE(prompts.allAnswered());
    gbytMyPlayerNumber = 1;
}

// An aircraft whose move ended on an empty tank crashes at its next step
// out of a city: the step's record, sent just before the crash, carries the
// fuel below empty as empty, and the other machine takes it.
TEST_F(TurnMessages, AnAircraftSteppingOnAnEmptyTankCrashesOnBothMachinesAlike)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t fighter = w.unit(Typ::Fighter, Own::Green, 10, 10);
    gbytGameType = GameType::Network;
    piece(fighter).Fue = 0;
    piece(fighter).Spd = 9;
    gCPI = fighter;
    Link link(slave());
    ScriptedPrompts noBoxes;
    const NewLogLines logged;

    gintNextRow = 10;
    gintNextCol = 11;
    CheckMoveP(10, 11, 0);
    MoveUnitP();

    EXPECT_EQ(logged(), std::vector<std::string>{}) << "no record was refused";
    const Machine& there = link.other();
    EXPECT_FALSE(piece(fighter).Alv);
    EXPECT_FALSE(there.pieces.at(fighter).Alv);
    for (const int32_t square : {w.square(10, 10), w.square(10, 11)}) {
        EXPECT_EQ(there.pieces.at(square).OcI, piece(square).OcI) << square;
        EXPECT_EQ(there.pieces.at(square).OcT, piece(square).OcT) << square;
    }
}

TEST_F(TurnMessages, DamagedOrHostileMessagesChangeNothing)
{
    piece(spare).Alv = false;
    const char* bad[] = {
        "22" "0",          // fields where there are none
        "22",              // the master at its own turn receives an end of turn
        "24" "00904" "83", // a dead piece
        "24" "99999" "83", // out of the array
        "24" "00903" "69", // a key other than the sentry's
        "24" "00903" "8",  // too short
        "28" "00904",      // a dead piece
        "28" "00005",      // a map square
        "28" "00901",      // a city: only units are activated
        "40" "0090x",      // not a number
        "25" "99999" "00001",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const NewLogLines logged;
        const std::vector<PieceInfo> before = Gpiece;
        const int32_t current = gCPI;
        const uint8_t turn = gbytWhosTurn;

        DataInP(text);

        EXPECT_EQ(logged().size(), 1u);
        EXPECT_TRUE(Gpiece == before);
        EXPECT_EQ(gCPI, current);
        EXPECT_EQ(gbytWhosTurn, turn);
        EXPECT_FALSE(gbolIsRemoteAction);
    }
}


// A unit of either side that dies in its own attack, on a capital or on a
// city, ends its move telling the other machine of the square it stood on,
// empty now, and of its dead record; no record names index 0. Both worlds
// stay alike and neither logs a line. The record and mission of index 0
// that earlier builds send here change nothing there.
TEST(AttackersDeath, TheMovesEndSendsTheSquareItLeftAndBothWorldsAgree)
{
    const struct {
        const char* what;
        uint8_t type;
        uint8_t side;
        bool capital;
    } rows[] = {
        {"Green's Bomber shot down over Red's capital", Typ::Bomber, Own::Green, true},
        {"Red's Bomber shot down over Green's capital", Typ::Bomber, Own::Red, true},
        {"Green's Infantry killed attacking a Red city", Typ::Infantry, Own::Green, false},
        {"Red's Infantry killed attacking a Green city", Typ::Infantry, Own::Red, false},
    };
    auto startsWith = [](const std::string& prefix) {
        return [prefix](const std::string& text) { return text.starts_with(prefix); };
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const uint8_t enemy = r.side == Own::Green ? Own::Red : Own::Green;
        World w = twoCapitalsWorld();
        const int32_t target = r.capital ? (enemy == Own::Red ? glngRedCapital : glngGreenCapital)
                                         : w.city(enemy, 15, enemy == Own::Red ? 20 : 10);
        const int32_t attacker = w.unit(r.type, r.side, 1 + GetRowF(target), GetColF(target));
        const int32_t spare = w.unit(Typ::Infantry, r.side, 12, 15);
        StartingAnyGameGetHitNumbersP();
        gbytGameType = GameType::Network;
        w.start();
        piece(attacker).Str = 1;
        piece(attacker).Spd = 2;
        piece(spare).Spd = 1;
        Machine other = startSidesWalk(r.side, attacker);
        const int32_t square = piece(attacker).Loc;
        {
            Link link(std::move(other));
            ScriptedPrompts noBoxes;
            const NewLogLines logged;

            // The player clicks the city; the roll misses and its fire kills.
            seedForNextRoll(10, 1);
            glngClickedSquare = piece(target).Loc;
            ImagePieceMouseDownP(0, 1, 0, 0, 0);

            ASSERT_FALSE(piece(attacker).Alv);
            EXPECT_EQ(gCPI, spare) << "the walk went on";
            expectSameRecords(link.other());
            for (const PieceInfo& s : {piece(square), link.other().pieces.at(static_cast<size_t>(square))}) {
                EXPECT_EQ(s.OcI, NoOccupant);
                EXPECT_EQ(s.OcT, OcT::Empty);
            }
            const auto& texts = link.texts;
            for (const char* indexZero : {"3400000", "2700000"})
                EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), startsWith(indexZero))) << indexZero;
            const auto died = std::find_if(texts.begin(), texts.end(), startsWith("34" + zeroPadded(attacker, 5)));
            EXPECT_TRUE(std::find(died, texts.end(), pieceRecordMessage(square, piece(square))) != texts.end())
                << "the square it stood on, empty, after its death";
            EXPECT_EQ(logged(), std::vector<std::string>{});

            const std::vector<PieceInfo> there = link.other().pieces;
            link.send(pieceRecordMessage(0, piece(0)));
            link.send(missionMessage(0, piece(0).Mis));
            EXPECT_EQ(link.other().pieces, there);
            EXPECT_EQ(logged(), std::vector<std::string>{}) << "a record of index 0 is nothing to take";
        }
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytWhosTurn = 1;
        gbytGameType = GameType::OnePlayer;
    }
}

// A rider that walks out of a city off its Transport leaves the Transport's
// list here; the other machine learns the shorter list with the step, so both
// worlds agree at once and either saves a world its reader takes.
TEST(RiderWalksOff, TheContainerItLeftInACityIsTheSameOnBothMachines)
{
    for (const uint8_t side : {Own::Green, Own::Red}) {
        SCOPED_TRACE(side == Own::Green ? "Green's rider" : "Red's rider");
        World w = twoCapitalsWorld();
        const int16_t row = side == Own::Green ? 3 : 25;
        const int32_t transport = w.unit(Typ::Transport, side, row, row);
        const int32_t rider = w.unit(Typ::Infantry, side, row, row);
        const int32_t spare = w.unit(Typ::Infantry, side, 12, 15);
        ContainerCheckCapacityP(rider, transport);
        gstrCityNames = {"", "Alpha", "Bravo"};
        gbytGameType = GameType::Network;
        w.start();
        piece(rider).Spd = 1;
        piece(spare).Spd = 1;
        Machine other = startSidesWalk(side, rider);
        {
            Link link(std::move(other));
            ScriptedPrompts noBoxes;
            const NewLogLines logged;

            glngClickedSquare = w.square(row, row + 1);
            ImagePieceMouseDownP(0, 1, 0, 0, 0);

            ASSERT_EQ(piece(rider).Loc, w.square(row, row + 1));
            EXPECT_EQ(piece(transport).Cry, "A");
            expectSameRecords(link.other());
            link.other().swapWithGlobals();
            EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{}) << "the other machine";
            link.other().swapWithGlobals();
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
        gbytGameType = GameType::OnePlayer;
    }
}

} // namespace
