/*
 * Tests the end-of-turn network messages on the master, with a second machine behind a `Link`: the
 * build message 29 (Air Base or Water), the cleanup sweep, the aircraft fuel burn, and the
 * surrender notice 48 with its answer 49. The fixture builds a two-capital network world. It makes
 * the engineer the current unit. Each test connects the slave through `Link(slave())` and checks
 * what was sent and the pieces the other machine then holds. The fixture's destructor puts back
 * the shared globals that these tests change, so each test starts from the master's side.
 */
#include "two_machines.h"

#include "../turns/end_of_turn_fixture.h"

#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "model/containers.h"
#include "model/statistics.h"
#include "network/end_of_turn_messages.h"
#include "network/messages.h"
#include "reports/frm_victory_screen.h"
#include "setup/setup_outputs.h"
#include "storage/game_register_state.h"
#include "turns/cleanup_sweep.h"
#include "turns/end_game.h"
#include "turns/surrender.h"
#include "turns/engineer_build.h"
#include "turns/frm_build.h"
#include "turns/aircraft_fuel.h"
#include "turns/turn_state.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// A network game between Green (this machine, the master) and the slave,
// with the master's engineer on Clear land at (10, 10) and a spare unit
// that stops the master's unit walk.
class EndOfTurnMessages : public EndOfTurnTest {
protected:
    // The game type becomes Network only after the engineer and spare are placed. Tests that add
    // units later switch to OnePlayer around `w.unit` the same way.
    EndOfTurnMessages() : w(twoCapitalsWorld())
    {
        w.start();
        gbytWhosTurn = Own::Green;
        engineer = w.unit(Typ::Engineer, Own::Green, 10, 10);
        piece(engineer).Spd = 1;
        spare = w.unit(Typ::Infantry, Own::Green, 20, 20);
        piece(spare).Spd = 1;
        // The engineer is the current unit, so it is the one the build dialog turns into an Air
        // Base or water.
        gCPI = engineer;
        // The walk starts afresh, whatever an earlier test left of it.
        gintTurnWalkPass = 0;
        // With pass 0 and the index one below the first unit, the walk starts again from the start
        // of the unit range.
        glngTurnWalkIndex = firstUnitIndex() - 1;
        gbytGameType = GameType::Network;
        gbolEndGameDone = false;
        gbolGameOver = false;
        gbolSurrenderNoticeSent = false;
        gintMyUnitStats = {};
    }
    // These are process-wide globals: the surrender tests play the slave (`gbolIsMaster` false,
    // player 2) and set the end-game flags, and a later test would otherwise start from that
    // state.
    ~EndOfTurnMessages() override
    {
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbolEndGameDone = false;
        gbolGameOver = false;
        gbolLocalSideLost = false;
        gbolSurrenderNoticeSent = false;
        glngGameId = 0;
    }

    // The other machine plays player 2, Red, and is not the master.
    static Machine slave()
    {
        Machine m;
        m.master = false;
        m.playerNumber = 2;
        return m;
    }

    // The modal answer must be queued before `BuildStuffP`, because the dialog opens inside that
    // call. `optionIndex` picks a radio button: 1 gives an Air Base, 5 gives Water.
    void build(int optionIndex)
    {
        prompts.expectModal("frmBuild", [optionIndex](QDialog& d) {
            auto& f = static_cast<FrmBuild&>(d);
            f.optBuild[static_cast<size_t>(optionIndex)]->click();
            f.cmdBuild->click();
            return d.result();
        });
        BuildStuffP();
    }

    World w;
    int32_t engineer = 0;
    int32_t spare = 0;
};

// Sounds are cleared first so that only the build's sounds are counted. Expected first message,
// for an engineer at index 42: "2900042" "24" "AirBase" and then the terminator ";6~9;".
TEST_F(EndOfTurnMessages, AirBaseIsAnnouncedFirstAndBuiltOnTheOtherMachine)
{
    Link link(slave());
    sounds.numbers.clear();
    build(1);
    ASSERT_FALSE(link.texts.empty());
    EXPECT_EQ(link.texts.front(), "29" + zeroPadded(engineer, 5) + "24" "AirBase" ";6~9;");
    const PieceInfo& there = link.other().pieces.at(static_cast<size_t>(engineer));
    EXPECT_EQ(there.Typ, Typ::AirBase);
    EXPECT_EQ(there.Cat, Cat::CityOrStructure);
    EXPECT_EQ(there.Str, 10);
    EXPECT_EQ(there.Age, 1);
    EXPECT_EQ(there.Own, Own::Green);
    EXPECT_EQ(piece(engineer).Typ, Typ::AirBase);
    EXPECT_EQ(sounds.count(10), 2) << "the Build sound on both machines";
}

// The walk named the Engineer as the current unit; once it is an Air Base
// the info bar names it so no more, here or on the other machine.
TEST_F(EndOfTurnMessages, AnEngineerThatBecameAnAirBaseIsNoLongerNamedAsTheCurrentUnit)
{
    const std::string named =
        "The current selected unit is Engineer-" + std::to_string(engineer) + "   Movement = 1/2   Strength = 2/2";
    infoBarText = "Earlier news\r\n";
    addInfoBarLine(named);
    Link link(slave());
    build(1);
    ASSERT_EQ(piece(engineer).Typ, Typ::AirBase);
    EXPECT_EQ(infoBarText.find(named), std::string::npos) << infoBarText;
    EXPECT_EQ(link.otherInfoBar.find("Engineer-" + std::to_string(engineer)), std::string::npos);
    EXPECT_NE(infoBarText.find("Earlier news\r\n"), std::string::npos) << infoBarText;
}

// Code 32 turns the engineer's square to water. The engineer dies, the square is left with no
// occupant, and the other machine also unloads the engineer's image.
TEST_F(EndOfTurnMessages, WaterTurnsTheSquareOnBothMachinesAndTheEngineerLeaves)
{
    const int32_t square = piece(engineer).Loc;
    Link link(slave());
    build(5);
    EXPECT_EQ(link.texts.front(), "29" + zeroPadded(engineer, 5) + "32" ";6~9;");
    EXPECT_EQ(piece(square).Typ, Typ::Water);
    EXPECT_FALSE(piece(engineer).Alv);
    EXPECT_EQ(piece(square).OcI, NoOccupant);
    const Machine& there = link.other();
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(square)).Typ, Typ::Water);
    EXPECT_FALSE(there.pieces.at(static_cast<size_t>(engineer)).Alv);
    EXPECT_FALSE(there.images.at(static_cast<size_t>(GetICIF(engineer))).loaded);
    EXPECT_FALSE(gbolUnloadForBuild);
}

// The tank's image is marked as not loaded before the sweep runs. The sweep removes it, and the
// slave then holds it dead with its square empty, and its `remoteAction` flag is false afterwards.
TEST_F(EndOfTurnMessages, PieceTheSweepRemovesDiesOnTheOtherMachine)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t blind = w.unit(Typ::LiteTank, Own::Green, 6, 6);
    gbytGameType = GameType::Network;
    const int32_t square = piece(blind).Loc;
    Link link(slave());
    imgPiece.at(static_cast<size_t>(GetICIF(blind))).loaded = false;
    EndTurnCleanUpPiecesP();
    const Machine& there = link.other();
    EXPECT_FALSE(there.pieces.at(static_cast<size_t>(blind)).Alv);
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(square)).OcI, NoOccupant);
    EXPECT_EQ(there.pieces.at(static_cast<size_t>(square)).OcT, OcT::Empty);
    EXPECT_FALSE(there.images.at(static_cast<size_t>(GetICIF(blind))).loaded);
    EXPECT_FALSE(there.remoteAction);
}

// The burn equals the movement left: 12 fuel minus 5 movement leaves 7, on both machines.
TEST_F(EndOfTurnMessages, FuelTheEndOfTurnBurnsIsBurnedOnTheOtherMachineToo)
{
    gbytGameType = GameType::OnePlayer;
    const int32_t bomber = w.unit(Typ::Bomber, Own::Green, 15, 15);
    gbytGameType = GameType::Network;
    piece(bomber).Spd = 5;
    piece(bomber).Fue = 12;
    Link link(slave());
    FuelReductionP();
    EXPECT_EQ(piece(bomber).Fue, 7);
    EXPECT_EQ(link.other().pieces.at(static_cast<size_t>(bomber)).Fue, 7);
}

// The record's fuel has two digits and no sign: a burn past empty would
// shift its fields and the other machine would refuse it.
TEST_F(EndOfTurnMessages, FuelBurnedPastEmptyStopsAtEmptyOnBothMachines)
{
    // Without the floor these would give 5−7=−2 and 0−8=−8; 4−4 reaches exactly 0. The aircraft
    // stand two columns apart on row 15.
    struct Case {
        const char* what;
        uint8_t type;
        int16_t fuel, movement;
    };
    const Case cases[] = {
        {"a Fighter with 5 fuel and 7 movement left", Typ::Fighter, 5, 7},
        {"a Bomber on sentry with an empty tank", Typ::Bomber, 0, 8},
        {"a Tactical Missile with just enough", Typ::TacticalMissile, 4, 4},
    };
    std::vector<int32_t> aircraft;
    gbytGameType = GameType::OnePlayer;
    for (int16_t k = 0; k < 3; ++k)
        aircraft.push_back(w.unit(cases[k].type, Own::Green, 15, static_cast<int16_t>(15 + 2 * k)));
    gbytGameType = GameType::Network;
    for (size_t k = 0; k < aircraft.size(); ++k) {
        piece(aircraft[k]).Fue = cases[k].fuel;
        piece(aircraft[k]).Spd = cases[k].movement;
    }
    Link link(slave());
    const NewLogLines logged;
    FuelReductionP();
    for (size_t k = 0; k < aircraft.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        EXPECT_EQ(piece(aircraft[k]).Fue, 0);
        EXPECT_EQ(link.other().pieces.at(static_cast<size_t>(aircraft[k])).Fue, 0);
    }
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "no record was refused";
}

// The Surrender menu works in either turn: the notice comes in the
// sender's turn or in this side's own.
class SurrenderInEitherTurn : public EndOfTurnMessages, public testing::WithParamInterface<uint8_t> {};

// The four modals are queued in the order they open: the notice, the victory screen, the scores
// and the report. On receiving 48, the master answers "49", ends the war, and destroys Red's
// capital. The victory title is taken from `gstrSetupName`.
TEST_P(SurrenderInEitherTurn, SurrenderNoticeIsAnsweredAndTheSurrenderingCapitalFalls)
{
    gstrPlayer2Name = "Bob";
    gstrSetupName = "Anna";
    gbytWhosTurn = GetParam();
    std::string notice;
    prompts.expectModal("frmMessage", [&notice](QDialog&) {
        notice = gstrMessageCaption + "|" + gstrMessageText;
        return 0;
    });
    std::string title;
    prompts.expectModal("frmVictoryScreen", [&title](QDialog& d) {
        title = d.windowTitle().toStdString();
        return 0;
    });
    prompts.expectModal("frmScores", [](QDialog&) { return 0; });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    SentMessages sent;
    DataInP("48");
    EXPECT_EQ(notice, "  NO MORE WAR!|Congratulations Bob has surrendered \r\nunconditionally!  You have proved "
                      "to be the\r\nbetter General and have become a national hero!");
    ASSERT_FALSE(sent.texts.empty());
    EXPECT_EQ(sent.texts.front(), "49;6~9;");
    EXPECT_EQ(infoBarText, "The war is over!");
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_EQ(title, " VICTORY FOR ANNA!");
}

INSTANTIATE_TEST_SUITE_P(EndOfTurnMessages, SurrenderInEitherTurn, testing::Values(Own::Red, Own::Green),
                         [](const testing::TestParamInfo<uint8_t>& turn) {
                             return turn.param == Own::Red ? "InTheSendersTurn" : "InThisSidesOwnTurn";
                         });

// On the slave, with its own notice already sent, the answer 49 destroys its own (Red) capital and
// shows a defeat. The statistics count that capital as lost, not killed.
TEST_F(EndOfTurnMessages, AcknowledgedSurrenderDestroysTheSlavesOwnCapital)
{
    gbolIsMaster = false;
    gbytMyPlayerNumber = 2;
    gstrSetupName = "Bob";
    gbolSurrenderNoticeSent = true; // the Surrender menu sent 48
    std::string title;
    prompts.expectModal("frmVictoryScreen", [&title](QDialog& d) {
        title = d.windowTitle().toStdString();
        return 0;
    });
    prompts.expectModal("frmReport", [](QDialog&) { return 0; });
    SentMessages sent;
    DataInP("49");
    EXPECT_FALSE(piece(glngRedCapital).Alv);
    EXPECT_TRUE(piece(glngGreenCapital).Alv);
    EXPECT_EQ(title, " DEFEAT FOR BOB!");
    EXPECT_EQ(gintMyUnitStats[Typ::City].Lost, 1) << "a city lost";
    EXPECT_EQ(gintMyUnitStats[Typ::City].Killed, 0) << "and none killed";
}

// Each of these 13 texts is logged once and leaves `Gpiece` unchanged. Some add or drop characters
// compared with what the sender writes, such as "32Water" in place of "32". Others name the wrong
// piece or an index out of range. The last "49" is refused because no surrender notice was sent.
TEST_F(EndOfTurnMessages, HostileMessagesChangeNothing)
{
    const NewLogLines logged;
    const std::vector<PieceInfo> before = Gpiece;
    const std::string e = zeroPadded(engineer, 5);
    for (const std::string& text : std::vector<std::string>{"29" + e + "27", "29" + e + "24OilRig", "29" + e + "32Water", "29" + e,
                                   "29" + zeroPadded(spare, 5) + "24AirBase", "2999999" "24AirBase",
                                   "29" + e + "2x", "5099999", "50" + e + "0", "50-0001", "48x", "49 ",
                                   "49"}) {
        SCOPED_TRACE(text);
        DataInP(text);
        EXPECT_TRUE(Gpiece == before);
    }
    EXPECT_EQ(logged().size(), 13u) << "an acknowledgement of no surrender is refused";
    EXPECT_FALSE(gbolEndGameDone);
}

// Once the game has ended, a 48 only gets its 49 answer and opens no box. A later 49 gives up no
// capital, even with a notice marked as sent.
TEST_F(EndOfTurnMessages, SurrenderNoticeAfterTheEndIsOnlyAnswered)
{
    gbolEndGameDone = true;
    SentMessages sent;
    DataInP("48");
    EXPECT_TRUE(piece(glngRedCapital).Alv);
    EXPECT_EQ(sent.texts, std::vector<std::string>{"49;6~9;"}) << "the other machine takes input again";
    EXPECT_TRUE(prompts.asked().empty());

    gbolSurrenderNoticeSent = true;
    DataInP("49");
    EXPECT_TRUE(piece(glngGreenCapital).Alv) << "no capital is given up after the end";
}

} // namespace
